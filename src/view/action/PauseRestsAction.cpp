/*
 * The pause action is an OperationAction whose operation calls pauseRestReminders on the
 * controller, which the lambda holds by reference.
 */
#include "view/action/PauseRestsAction.h"

#include "control/MaravaneControllerInterface.h"

namespace dunmerrow::maravane::view::action {

PauseRestsAction::PauseRestsAction(control::MaravaneControllerInterface& controller,
                                   QObject* parent)
    : OperationAction(
          "PauseRestsAction", [&controller] { controller.pauseRestReminders(); }, parent) {}

}  // namespace dunmerrow::maravane::view::action
