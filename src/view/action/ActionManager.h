/*
 * Declares the owner of the application's actions and its getters. Only pointers and references to
 * the controller, model, view and action types appear, so forward declarations are enough. Every
 * action is held as a VisualDescAction, whatever its concrete class, and handed out as a raw
 * pointer.
 */
#pragma once

#include <memory>

namespace dunmerrow::lib::ui::action {
class VisualDescAction;
}
namespace dunmerrow::maravane::control {
class MaravaneControllerInterface;
class MaravaneViewInterface;
}  // namespace dunmerrow::maravane::control
namespace dunmerrow::maravane::model {
class MaravaneModelInterface;
}

namespace dunmerrow::maravane::view::action {

// The main window's actions, made once and shared by the menu bar, the tool bar and the tray
// menu. Owns them; made and destroyed on the UI thread.
class ActionManager {
public:
    // Controller, model and window must outlive the manager. The help documents' system
    // properties must be set (see DocumentAction).
    ActionManager(control::MaravaneControllerInterface& controller,
                  model::MaravaneModelInterface& model, control::MaravaneViewInterface& view);
    // The destructor is out of line so that the unique pointers are destroyed where the action
    // types are complete.
    ~ActionManager();
    // Copying is disabled because each action must have exactly one owner.
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // The getters hand out non-owning pointers that stay valid until the manager is destroyed;
    // callers must not delete them.
    lib::ui::action::VisualDescAction* getAboutAction() const { return aboutAction_.get(); }
    lib::ui::action::VisualDescAction* getExitAction() const { return exitAction_.get(); }
    lib::ui::action::VisualDescAction* getOnlineSupportAction() const {
        return onlineSupportAction_.get();
    }
    lib::ui::action::VisualDescAction* getOpenAction() const { return openAction_.get(); }
    lib::ui::action::VisualDescAction* getPauseRestsAction() const {
        return pauseRestsAction_.get();
    }
    lib::ui::action::VisualDescAction* getPreferencesAction() const {
        return preferencesAction_.get();
    }
    lib::ui::action::VisualDescAction* getReleaseNotesAction() const {
        return releaseNotesAction_.get();
    }
    lib::ui::action::VisualDescAction* getResumeRestsAction() const {
        return resumeRestsAction_.get();
    }
    lib::ui::action::VisualDescAction* getSetupWizardAction() const {
        return setupWizardAction_.get();
    }
    lib::ui::action::VisualDescAction* getUpdatesAction() const { return updatesAction_.get(); }
    lib::ui::action::VisualDescAction* getUserManualAction() const {
        return userManualAction_.get();
    }

private:
    // The constructor builds these members in this order, and they are destroyed in reverse.
    std::unique_ptr<lib::ui::action::VisualDescAction> openAction_;
    std::unique_ptr<lib::ui::action::VisualDescAction> exitAction_;
    std::unique_ptr<lib::ui::action::VisualDescAction> resumeRestsAction_;
    std::unique_ptr<lib::ui::action::VisualDescAction> pauseRestsAction_;
    std::unique_ptr<lib::ui::action::VisualDescAction> preferencesAction_;
    std::unique_ptr<lib::ui::action::VisualDescAction> setupWizardAction_;
    std::unique_ptr<lib::ui::action::VisualDescAction> userManualAction_;
    std::unique_ptr<lib::ui::action::VisualDescAction> releaseNotesAction_;
    std::unique_ptr<lib::ui::action::VisualDescAction> onlineSupportAction_;
    std::unique_ptr<lib::ui::action::VisualDescAction> aboutAction_;
    std::unique_ptr<lib::ui::action::VisualDescAction> updatesAction_;
};

}  // namespace dunmerrow::maravane::view::action
