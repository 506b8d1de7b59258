#include "view/action/ReturnRestAction.h"

#include "control/MaravaneControllerInterface.h"
#include "model/scheduler/RestType.h"

namespace dunmerrow::maravane::view::action {

ReturnRestAction::ReturnRestAction(control::MaravaneControllerInterface& controller,
                                   QObject* parent)
    : VisualDescAction("ReturnRestAction", parent), controller_(controller) {}

void ReturnRestAction::run() {
    controller_.returnFromNewRest(model::scheduler::RestType::REST);
}

}  // namespace dunmerrow::maravane::view::action
