/*
 * Creates the Resume and Stop tool buttons from the action manager's actions and keeps pointers to
 * them, so the window can enable or disable each one on its own.
 */
#include "view/action/ToolBarItemGroup.h"

#include <QToolButton>

#include "lib/ui/widget/ToolItemHelper.h"
#include "view/action/ActionManager.h"

namespace dunmerrow::maravane::view::action {

ToolBarItemGroup::ToolBarItemGroup(const ActionManager& actionManager, QToolBar* toolBar) {
    createToolBarButtons(actionManager, toolBar);
}

void ToolBarItemGroup::createToolBarButtons(const ActionManager& actionManager, QToolBar* toolBar) {
    using lib::ui::widget::ToolItemHelper;
    // Resume is made before Stop, which gives the order the header states.
    resumeRestsItem_ =
        ToolItemHelper::createToolItem(toolBar, actionManager.getResumeRestsAction());
    pauseRestsItem_ = ToolItemHelper::createToolItem(toolBar, actionManager.getPauseRestsAction());
}

// Call only while the tool bar that owns the button still exists.
void ToolBarItemGroup::setPauseRestsItemEnabled(bool enabled) {
    pauseRestsItem_->setEnabled(enabled);
}

void ToolBarItemGroup::setResumeRestsItemEnabled(bool enabled) {
    resumeRestsItem_->setEnabled(enabled);
}

}  // namespace dunmerrow::maravane::view::action
