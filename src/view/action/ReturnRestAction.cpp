/*
 * The return action is an OperationAction whose operation calls returnFromNewRest on the
 * controller, always with RestType::REST. The lambda holds the controller by reference, so the
 * controller must outlive the action.
 */
#include "view/action/ReturnRestAction.h"

#include "control/MaravaneControllerInterface.h"
#include "model/scheduler/RestType.h"

namespace dunmerrow::maravane::view::action {

ReturnRestAction::ReturnRestAction(control::MaravaneControllerInterface& controller,
                                   QObject* parent)
    : OperationAction(
          "ReturnRestAction",
          [&controller] { controller.returnFromNewRest(model::scheduler::RestType::REST); },
          parent) {}

}  // namespace dunmerrow::maravane::view::action
