/*
 * Makes the start-rest action, which asks the controller for a new rest of type REST each time it
 * is run.
 */
#include "view/action/StartRestAction.h"

#include "control/MaravaneControllerInterface.h"
#include "model/scheduler/RestType.h"

namespace dunmerrow::maravane::view::action {

StartRestAction::StartRestAction(control::MaravaneControllerInterface& controller, QObject* parent)
    : OperationAction(
          "StartRestAction",
          [&controller] { controller.startNewRest(model::scheduler::RestType::REST); }, parent) {}

}  // namespace dunmerrow::maravane::view::action
