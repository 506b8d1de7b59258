#pragma once

#include <QPixmap>
#include <QPointer>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "control/MaravaneViewInterface.h"
#include "lib/ui/window/ExtApplicationWindow.h"

class QAction;
class QCloseEvent;
class QEventLoop;
class QWidget;

namespace dunmerrow::lib::ui::systemtray {
class SystemTray;
}
namespace dunmerrow::lib::ui::widget {
class UiTarget;
}
namespace dunmerrow::lib::util {
class TimerSource;
}
namespace dunmerrow::maravane::model::scheduler {
class SchedulerDetailsInterface;
class SchedulerSettingsInterface;
}  // namespace dunmerrow::maravane::model::scheduler

namespace dunmerrow::maravane::view {

namespace action {
class ActionManager;
class ToolBarItemGroup;
}  // namespace action

class SchedulerStatusSection;

// The program's main window: a status section per kind of pause (rest break above, microrest
// below), the menu bar and tool bar, and the tray icon with its tooltip. The main controller
// drives it; the model's update events refresh it from the monitor's thread through a small
// forwarding observer that waits for the UI thread while the window exists.
//
// The window never closes itself: its close box hides it to the tray or asks the controller to
// end the program. Closing it from the program (the window manager at exit) disposes it.
class MaravaneView : public lib::ui::window::ExtApplicationWindow,
                     public control::MaravaneViewInterface {
    Q_OBJECT

public:
    static constexpr int SYSTEM_TRAY_START_ACTION_INDEX = 1;
    static constexpr int SYSTEM_TRAY_RETURN_ACTION_INDEX = 2;
    static constexpr int EXPAND_BAR_SPACING = 5;

    // Controller and model must outlive the window; the model must be initialised. The tray's
    // refresh timer comes from trayTimers (null: real timers). The help index of the user
    // manual is loaded here.
    MaravaneView(control::MaravaneControllerInterface& controller,
                 model::MaravaneModelInterface& model,
                 std::shared_ptr<lib::util::TimerSource> trayTimers = nullptr);
    ~MaravaneView() override;

    // What the program's entry hands to the main controller.
    static control::MaravaneViewFactory factory();

    // Makes the window images and shows the window (the first step of run).
    void open();

    // MaravaneViewInterface
    void run() override;
    void release() override;
    void asyncExec(std::function<void()> task) override;
    bool isDisposed() const override;
    bool hasSystemTray() const override;
    void showWindow() override;
    void setSystemTrayActiveImage(bool active) override;
    void setMicroRestStatusEnabled(bool enabled) override;
    void setPauseRestsEnabled(bool enabled) override;
    void setRestControlsEnabled(bool enabled) override;
    void setRestStatusEnabled(bool enabled) override;
    void setResumeRestsEnabled(bool enabled) override;
    void setSystemTrayMenuEnabled(bool enabled) override;
    void setSystemTrayRestControlsEnabled(bool enabled) override;
    void openWarning(const std::string& name) override;
    void runSetupWizard() override;
    void closeAllWindows() override;
    std::unique_ptr<control::rest::RestViewInterface> createRestView(
        control::rest::RestControllerInterface& controller,
        std::shared_ptr<model::rest::RestModelInterface> model) override;

    // None before the first activation.
    lib::ui::systemtray::SystemTray* getSystemTray() const { return systemTray_.get(); }
    action::ActionManager& getActionManager() const { return *actionManager_; }
    action::ToolBarItemGroup& getToolBarItemGroup() const { return *toolBarItemGroup_; }
    SchedulerStatusSection& getRestStatusSection() const { return *restStatusSection_; }
    SchedulerStatusSection& getMicroRestStatusSection() const { return *microRestStatusSection_; }
    // The client-area width that every repack keeps.
    int getShellWidth() const { return shellWidth_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void shellFirstActivate() override;
    void shellFirstPaint() override;
    void shellPaint() override;

private:
    class UpdateForwarder;

    void configureShell();
    void setupHelp();
    void createMenuManager();
    void createToolBarControl();
    void createContents();
    void createSystemTray();
    void handleShellCloseEvent();
    void internalPostUpdate();
    void packShell();
    void setAppImage();
    void updateStatusSection(SchedulerStatusSection& section,
                             const model::scheduler::SchedulerDetailsInterface& details,
                             const model::scheduler::SchedulerSettingsInterface& settings);
    void updateSystemTray();
    static QPixmap createImageFromName(const std::string& name);

    control::MaravaneControllerInterface& controller_;
    model::MaravaneModelInterface& model_;
    std::shared_ptr<lib::util::TimerSource> trayTimers_;
    std::shared_ptr<lib::ui::widget::UiTarget> uiTarget_;
    std::shared_ptr<UpdateForwarder> updateForwarder_;
    std::unique_ptr<action::ActionManager> actionManager_;
    std::unique_ptr<QAction> startRestAction_;
    std::unique_ptr<QAction> returnRestAction_;
    std::unique_ptr<QAction> testBugReportAction_;
    std::unique_ptr<action::ToolBarItemGroup> toolBarItemGroup_;
    QWidget* expandBar_ = nullptr;
    std::unique_ptr<SchedulerStatusSection> restStatusSection_;
    std::unique_ptr<SchedulerStatusSection> microRestStatusSection_;
    std::unique_ptr<lib::ui::systemtray::SystemTray> systemTray_;
    std::vector<QPixmap> appImages_;
    QPixmap inactiveImage_;
    QPointer<QEventLoop> loop_;
    int shellWidth_ = 0;
    std::atomic<bool> disposed_{false};
};

}  // namespace dunmerrow::maravane::view
