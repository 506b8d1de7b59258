#include "view/action/ResumeRestsAction.h"

#include "control/MaravaneControllerInterface.h"

namespace dunmerrow::maravane::view::action {

ResumeRestsAction::ResumeRestsAction(control::MaravaneControllerInterface& controller,
                                     QObject* parent)
    : VisualDescAction("ResumeRestsAction", parent), controller_(controller) {}

void ResumeRestsAction::run() {
    controller_.resumeRestReminders();
}

}  // namespace dunmerrow::maravane::view::action
