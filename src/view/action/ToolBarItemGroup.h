#pragma once

class QToolBar;
class QToolButton;

namespace dunmerrow::maravane::view::action {

class ActionManager;

// The main window's tool-bar buttons: Resume, then Stop. A button runs its action when
// pressed but does not follow the action's enabled state; the window sets both. UI thread only.
class ToolBarItemGroup {
public:
    // Adds the buttons to the tool bar, which owns them.
    ToolBarItemGroup(const ActionManager& actionManager, QToolBar* toolBar);

    void setPauseRestsItemEnabled(bool enabled);
    void setResumeRestsItemEnabled(bool enabled);

    QToolButton* getResumeRestsItem() const { return resumeRestsItem_; }
    QToolButton* getPauseRestsItem() const { return pauseRestsItem_; }

private:
    void createToolBarButtons(const ActionManager& actionManager, QToolBar* toolBar);

    QToolButton* resumeRestsItem_ = nullptr;
    QToolButton* pauseRestsItem_ = nullptr;
};

}  // namespace dunmerrow::maravane::view::action
