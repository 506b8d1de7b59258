/*
 * Keeps a guarded pointer to an action. On widget selection it emits the action's triggered signal
 * directly, with the current checked state, so the action fires even while it is disabled.
 */
#include "lib/ui/adapter/SelectionActionAdapter.h"

#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::adapter {

SelectionActionAdapter::SelectionActionAdapter(QAction* action, QObject* parent)
    : QObject(parent), action_(action) {
    if (action == nullptr) {
        throw util::NullPointerError("action");
    }
}

QAction* SelectionActionAdapter::getAction() const {
    return action_.data();
}

void SelectionActionAdapter::widgetSelected() {
    // The QPointer turns null once the action is destroyed, so a late selection does nothing.
    if (action_ != nullptr) {
        // QAction::trigger() would be ignored while the action is disabled.
        emit action_->triggered(action_->isChecked());
    }
}

}  // namespace dunmerrow::lib::ui::adapter
