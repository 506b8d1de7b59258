/*
 * The resume action is an OperationAction whose operation calls resumeRestReminders on the
 * controller, which the lambda holds by reference.
 */
#include "view/action/ResumeRestsAction.h"

#include "control/MaravaneControllerInterface.h"

namespace dunmerrow::maravane::view::action {

ResumeRestsAction::ResumeRestsAction(control::MaravaneControllerInterface& controller,
                                     QObject* parent)
    : OperationAction(
          "ResumeRestsAction", [&controller] { controller.resumeRestReminders(); }, parent) {}

}  // namespace dunmerrow::maravane::view::action
