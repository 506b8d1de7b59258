#include "view/action/PauseRestsAction.h"

#include "control/MaravaneControllerInterface.h"

namespace dunmerrow::maravane::view::action {

PauseRestsAction::PauseRestsAction(control::MaravaneControllerInterface& controller,
                                   QObject* parent)
    : VisualDescAction("PauseRestsAction", parent), controller_(controller) {}

void PauseRestsAction::run() {
    controller_.pauseRestReminders();
}

}  // namespace dunmerrow::maravane::view::action
