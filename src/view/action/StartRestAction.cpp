#include "view/action/StartRestAction.h"

#include "control/MaravaneControllerInterface.h"
#include "model/scheduler/RestType.h"

namespace dunmerrow::maravane::view::action {

StartRestAction::StartRestAction(control::MaravaneControllerInterface& controller, QObject* parent)
    : VisualDescAction("StartRestAction", parent), controller_(controller) {}

void StartRestAction::run() {
    controller_.startNewRest(model::scheduler::RestType::REST);
}

}  // namespace dunmerrow::maravane::view::action
