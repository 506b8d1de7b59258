/*
 * Drives the main window against a fake model and a recording controller: menus, tool bar, tray
 * items and tooltip, scale refreshes, refreshes from other threads, the close box and the run
 * loop. Each test builds its own view through makeView, or through openView when it needs a shown,
 * activated window with its tray. The controller's calls vector names each command it received in
 * order, so most checks compare it with an expected list. TearDown destroys the view before
 * stopping the model's monitor.
 */
#include "view/MaravaneView.h"

#include <gtest/gtest.h>
#include <log4cplus/logger.h>
#include <log4cplus/loglevel.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "lib/ui/action/VisualDescAction.h"
#include "lib/ui/systemtray/SystemTray.h"
#include "lib/ui/widget/ExpandSection.h"
#include "lib/ui/window/GlobalWindowManager.h"
#include "model/Settings.h"
#include "support/MemoryAppender.h"
#include "support/ui/UiTest.h"
#include "view/SchedulerStatusSection.h"
#include "view/ViewTestSupport.h"
#include "view/action/ActionManager.h"
#include "view/action/ToolBarItemGroup.h"

namespace dunmerrow::maravane::view {
namespace {

using dunmerrow::test::ui::UiTest;
using model::Settings;

// Separators become "-" so a menu's whole layout, separators included, compares as one string
// list.
QStringList texts(const QList<QAction*>& actions) {
    QStringList list;
    for (QAction* action : actions) {
        list << (action->isSeparator() ? QString("-") : action->text());
    }
    return list;
}

class MaravaneViewTest : public testing::Test {
protected:
    void TearDown() override {
        view.reset();
        model.monitor.stop();
    }

    MaravaneView& makeView() {
        view = std::make_unique<MaravaneView>(controller, model, model.timers);
        return *view;
    }

    // Opens the window and waits for its first activation to finish.
    MaravaneView& openView() {
        makeView().open();
        // The view's first activation is what creates its tray, as
        // OpenDoesNothingBeforeTheTrayExists shows by its absence.
        view->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
        // Waiting for the tray pointer marks the first-activation work as finished. EXPECT rather
        // than ASSERT lets the calling test go on and report its own checks.
        EXPECT_TRUE(UiTest::waitUntil([&] { return view->getSystemTray() != nullptr; }));
        return *view;
    }

    // Valid only after openView, since before the first activation there is no tray and
    // getSystemTray() gives nullptr.
    QString trayToolTip() const { return view->getSystemTray()->getTrayItem()->toolTip(); }

    // The user's close box: openbox closes the active window on Alt+F4 with the window
    // manager's close request, which reaches the window as a spontaneous close event.
    void closeBox() {
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        // xdotool sends the key to the X server; a nonzero exit status means the key never went
        // out, and the test stops there.
        ASSERT_EQ(std::system("xdotool key alt+F4"), 0);
    }

    QList<QAction*> trayItems() const { return view->getSystemTray()->getMenu()->actions(); }

    // Indices 0 to 3 are File, Rests, Tools and Help, in the order MenusHoldTheActionsInTheirOrder
    // checks.
    QMenu* menu(int index) const { return view->menuBar()->actions().at(index)->menu(); }

    void shoot(const char* name) {
        // The short wait lets pending layout and paint events run so the picture shows the latest
        // state.
        QTest::qWait(100);
        dunmerrow::test::ui::UiTest::saveShot(*view, QLatin1String(name));
    }

    test::ViewEnvironment environment;
    test::FakeModel model;
    test::RecordingController controller;
    std::unique_ptr<MaravaneView> view;
};

// The tray tests below depend on a tray on the display; this test names that cause on its own when
// it is absent.
TEST_F(MaravaneViewTest, TheDesktopOffersATray) {
    ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable())
        << "no system tray on the display (trayer not running?)";
}

TEST_F(MaravaneViewTest, MenusHoldTheActionsInTheirOrder) {
    makeView();
    EXPECT_EQ(view->windowTitle(), "Maravane 2.0.7");
    EXPECT_EQ(texts(view->menuBar()->actions()),
              (QStringList{"&File", "&Rests", "&Tools", "&Help"}));
    EXPECT_EQ(texts(menu(0)->actions()), (QStringList{"E&xit"}));
    EXPECT_EQ(texts(menu(1)->actions()),
              (QStringList{"&Resume rest reminding", "&Stop rest reminding"}));
    EXPECT_EQ(texts(menu(2)->actions()), (QStringList{"&Preferences"}));
    EXPECT_EQ(texts(menu(3)->actions()),
              (QStringList{"&User Manual", "&Release Notes", "&Online Support", "-",
                           "&Check for Updates", "-", "&About Maravane"}));
    const auto& group = view->getToolBarItemGroup();
    EXPECT_EQ(group.getResumeRestsItem()->text(), "Resume");
    EXPECT_EQ(group.getPauseRestsItem()->text(), "Stop");
    // Building one view registers exactly one window with the global window manager.
    EXPECT_EQ(lib::ui::window::GlobalWindowManager::size(), 1);
}

TEST_F(MaravaneViewTest, DebugModeAddsTheWizardAndTheProblemReportTestToFile) {
    model.debug = true;
    makeView();
    EXPECT_EQ(texts(menu(0)->actions()), (QStringList{"E&xit", "Setup Wizard", "Test bug report"}));
}

// Each command only calls the controller, so the recorded names follow the order of the triggers
// and clicks.
TEST_F(MaravaneViewTest, MenuAndToolBarCommandsReachTheController) {
    makeView();
    view->getActionManager().getExitAction()->trigger();
    view->getToolBarItemGroup().getResumeRestsItem()->click();
    view->getToolBarItemGroup().getPauseRestsItem()->click();
    EXPECT_EQ(controller.calls,
              (std::vector<std::string>{"close", "resumeRestReminders", "pauseRestReminders"}));
}

// Without open() there was no activation, so Open finds no tray and neither makes one nor shows
// the window.
TEST_F(MaravaneViewTest, OpenDoesNothingBeforeTheTrayExists) {
    makeView();
    view->getActionManager().getOpenAction()->trigger();
    EXPECT_FALSE(view->hasSystemTray());
    EXPECT_FALSE(view->isVisible());
}

// The lines ("LEVEL message") that one logger writes at DEBUG or above while this lives.
class LoggerLines {
public:
    // The appender is added and the level lowered to DEBUG for this object's life. The destructor
    // puts back the previous level and removes the appender, leaving the logger as it was found.
    explicit LoggerLines(const char* name)
        : logger_(log4cplus::Logger::getInstance(LOG4CPLUS_C_STR_TO_TSTRING(name))),
          previousLevel_(logger_.getLogLevel()),
          appender_(new dunmerrow::test::MemoryAppender) {
        logger_.addAppender(appender_);
        logger_.setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
    }
    ~LoggerLines() {
        logger_.setLogLevel(previousLevel_);
        logger_.removeAppender(appender_);
    }
    LoggerLines(const LoggerLines&) = delete;
    LoggerLines& operator=(const LoggerLines&) = delete;

    std::vector<std::string> lines() const {
        // The cast matches the type created in the constructor; the shared pointer always holds
        // that MemoryAppender.
        return static_cast<dunmerrow::test::MemoryAppender&>(*appender_).lines();
    }

private:
    log4cplus::Logger logger_;
    log4cplus::LogLevel previousLevel_;
    log4cplus::SharedAppenderPtr appender_;
};

TEST_F(MaravaneViewTest, ExitAndOpenLogEachRunOnTheirOwnLoggers) {
    makeView();
    const auto& actions = view->getActionManager();
    struct Case {
        const char* logger;
        QAction* action;
    };
    for (const Case& c :
         {Case{"com.dunmerrow.maravane.view.action.ExitAction", actions.getExitAction()},
          Case{"com.dunmerrow.maravane.view.action.OpenAction", actions.getOpenAction()}}) {
        SCOPED_TRACE(c.logger);
        // A fresh capture per case, so each case sees only the line its own action writes.
        const LoggerLines log(c.logger);
        c.action->trigger();
        // Exactly one line means each action logs once per run, at DEBUG, on its own logger.
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"DEBUG run"}));
    }
}

TEST_F(MaravaneViewTest, PauseAndResumeSwitchActionsAndToolItemsTogether) {
    makeView();
    auto& actions = view->getActionManager();
    auto& group = view->getToolBarItemGroup();
    // Both states are checked in turn, so a control that never leaves either state shows up.
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        // Each setter has to reach both the menu action and the matching tool item.
        view->setPauseRestsEnabled(!paused);
        view->setResumeRestsEnabled(paused);
        EXPECT_EQ(actions.getPauseRestsAction()->isEnabled(), !paused);
        EXPECT_EQ(group.getPauseRestsItem()->isEnabled(), !paused);
        EXPECT_EQ(actions.getResumeRestsAction()->isEnabled(), paused);
        EXPECT_EQ(group.getResumeRestsItem()->isEnabled(), paused);
    }
}

TEST_F(MaravaneViewTest, FirstActivationShowsTheTrayWithItsFourItems) {
    openView();
    // The first activation is reported to the controller exactly once.
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"viewActivated"}));
    auto* tray = view->getSystemTray();
    EXPECT_TRUE(tray->getTrayItem()->isVisible());
    EXPECT_EQ(texts(trayItems()), (QStringList{"Open Maravane", "Start a new rest break",
                                               "Return from a rest break", "E&xit"}));
    // Item 0 (Open) is left out since the window is already open. Items 1 to 3 map to starting a
    // rest break, returning from one, and exit, with the type written as the controller records
    // it.
    trayItems()[1]->trigger();
    trayItems()[2]->trigger();
    trayItems()[3]->trigger();
    EXPECT_EQ(controller.calls,
              (std::vector<std::string>{"viewActivated", "startNewRest RestType.Rest",
                                        "returnFromNewRest RestType.Rest", "close"}));
}

TEST_F(MaravaneViewTest, ARefusedActivationLeavesTheTrayHidden) {
    controller.activates = false;
    openView();
    EXPECT_FALSE(view->getSystemTray()->getTrayItem()->isVisible());
}

TEST_F(MaravaneViewTest, TrayItemsOneAndTwoFollowTheRestBreakControls) {
    // With rest breaks off in the settings, items 1 and 2 start disabled, while Open and Exit stay
    // enabled.
    model.store.setValue(Settings::RESTS_ENALED, false);
    openView();
    auto enabled = [&] {
        std::vector<bool> states;
        for (QAction* item : trayItems()) {
            states.push_back(item->isEnabled());
        }
        return states;
    };
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, true}));
    view->setSystemTrayRestControlsEnabled(true);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true}));
    // Disabling the rest status disables items 1 and 2 again, even after the rest controls were
    // enabled.
    view->setRestStatusEnabled(false);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, true}));
}

TEST_F(MaravaneViewTest, TheTrayTooltipShowsTheUsageOfEachEnabledKind) {
    openView();
    auto& coordinator = *model.coordinator;
    // 725 s of rest-break usage, 130 s of microrest usage: a pause of a microrest's length
    // resets only the microrest.
    model.monitor.start();
    // Traced: 595 s active, 30 s inactive, 130 s active. Rest-break usage keeps 595 + 130 = 725 s,
    // shown as 12 minutes 5 seconds. The 30 s pause clears microrest usage, which holds only 130
    // s, shown as 2 minutes 10 seconds.
    coordinator.update(595, true);
    coordinator.update(30, false);
    coordinator.update(130, true);
    EXPECT_EQ(trayToolTip(),
              "Rest break usage: 12 minutes 5 seconds\n"
              "Microrest usage: 2 minutes 10 seconds");

    model.store.setValue(Settings::RESTS_ENALED, false);
    // update(0, true) adds no time but refreshes the tooltip under the new settings; only enabled
    // kinds get a line.
    coordinator.update(0, true);
    EXPECT_EQ(trayToolTip(), "Microrest usage: 2 minutes 10 seconds");

    model.store.setValue(Settings::RESTS_ENALED, true);
    model.store.setValue(Settings::MICRO_RESTS_ENALED, false);
    coordinator.update(0, true);
    // With microrests off, the expected rest-break line ends after its label, with no duration.
    EXPECT_EQ(trayToolTip(), "Rest break usage: ");

    model.store.setValue(Settings::RESTS_ENALED, false);
    coordinator.update(0, true);
    // With both kinds off the tooltip is empty.
    EXPECT_EQ(trayToolTip(), "");

    model.pauseRestReminders();
    coordinator.update(0, true);
    // Stopped reminding replaces the usage lines with a single fixed message.
    EXPECT_EQ(trayToolTip(), "Maravane - Reminding is currently stopped");
}

TEST_F(MaravaneViewTest, TheRefreshSetsScalesAndGreysRestedWithoutInactivity) {
    makeView();
    auto& rest = view->getRestStatusSection();
    auto& micro = view->getMicroRestStatusSection();
    model.coordinator->update(40, true);  // sets the maxima; the value waits for them
    model.coordinator->update(50, true);
    // The first refresh set these maxima: 3600 s of usage for rest breaks, and 600 s of usage with
    // 30 s of rest for microrests.
    EXPECT_EQ(rest.getUsageScale().getMaxSeconds(), 3600);
    // 40 + 50 = 90: the first update's time still counts, although it showed only once the maxima
    // were in place.
    EXPECT_EQ(rest.getUsageScale().getTimeSeconds(), 90);
    EXPECT_EQ(micro.getUsageScale().getMaxSeconds(), 600);
    EXPECT_EQ(micro.getRestedTimeScale().getMaxSeconds(), 30);
    // An inactive update of 20 s fills the microrest rested scale and its label with 20 seconds.
    model.coordinator->update(20, false);
    EXPECT_EQ(micro.getRestedTimeScale().getTimeSeconds(), 20);
    EXPECT_EQ(micro.getRestedTimeScale().timeLabel()->text(), "20 seconds");

    // With inactivity no longer accounted for, the rest-break rested bar greys and the microrest
    // rested time drops to 0. The usage bar stays enabled.
    model.store.setValue(Settings::ACCOUNT_FOR_INACTIVITY, false);
    model.coordinator->update(1, true);
    EXPECT_FALSE(rest.getRestedTimeScale().timeBar()->isEnabled());
    EXPECT_EQ(micro.getRestedTimeScale().getTimeSeconds(), 0);
    EXPECT_TRUE(rest.getUsageScale().timeBar()->isEnabled());
}

TEST_F(MaravaneViewTest, ARefreshFromAnotherThreadWaitsForTheWindow) {
    makeView();
    auto& usage = view->getRestStatusSection().getUsageScale();
    // The value then shown by the worker's update is 10 + 5 = 15.
    model.coordinator->update(10, true);  // maxima first
    std::atomic<bool> returned{false};
    // The worker's update has to get its refresh done on the UI thread; waitUntil turns the event
    // loop here so that refresh can run.
    std::thread worker([&] {
        model.coordinator->update(5, true);
        returned = true;
    });
    ASSERT_TRUE(UiTest::waitUntil([&] { return returned.load(); }));
    worker.join();
    // Read without another turn of the event loop: the worker came back after the refresh.
    EXPECT_EQ(usage.getTimeSeconds(), 15);
    EXPECT_EQ(usage.timeLabel()->text(), "15 seconds");
}

TEST_F(MaravaneViewTest, ARefreshWaitingWhenTheWindowGoesIsReleasedAndLaterOnesReturnAtOnce) {
    makeView();
    std::atomic<bool> started{false};
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        started = true;
        model.coordinator->update(5, true);  // waits: the UI thread is not turning
        returned = true;
    });
    while (!started) {
        std::this_thread::yield();
    }
    // The sleep gives the worker time to be blocked inside its update before the window goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Destroying the view has to release the blocked worker, which waitUntil then observes.
    view.reset();
    ASSERT_TRUE(UiTest::waitUntil([&] { return returned.load(); }));
    worker.join();

    std::atomic<bool> again{false};
    std::thread later([&] {
        model.coordinator->update(5, true);
        again = true;
    });
    // Joining at once, with no event loop turning, shows that an update made after the view is
    // gone returns immediately.
    later.join();  // no event loop runs here: it must not wait for one
    EXPECT_TRUE(again);
}

TEST_F(MaravaneViewTest, TheCloseBoxHidesToTheTrayWhenSoSet) {
    openView();
    auto* tray = view->getSystemTray();
    // Waits until the tray is ready to hide the window; before that the close box would not hide
    // to the tray.
    ASSERT_TRUE(UiTest::waitUntil([&] { return tray->getIconifyActive(); }));
    closeBox();
    EXPECT_TRUE(UiTest::waitUntil([&] { return !view->isVisible(); }));
    // The pause gives any late close request time to reach the controller, so its absence in the
    // next check means something.
    QTest::qWait(50);
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"viewActivated"}));
    EXPECT_FALSE(view->isDisposed());

    // Open from the tray shows the hidden window again at once, without waiting.
    trayItems()[0]->trigger();  // Open
    EXPECT_TRUE(view->isVisible());
}

TEST_F(MaravaneViewTest, TheCloseBoxEndsTheProgramWithoutCloseToTray) {
    // With close-to-tray off, the close box only asks the controller to close. The view stays
    // shown and not disposed, so ending the program is the controller's part.
    model.store.setValue(Settings::CLOSE_TO_SYSTRAY, false);
    openView();
    closeBox();
    EXPECT_TRUE(UiTest::waitUntil([&] { return controller.calls.size() == 2; }));
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"viewActivated", "close"}));
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(view->isDisposed());
}

TEST_F(MaravaneViewTest, StartedMinimisedTheWindowWaitsInTheTray) {
    model.startMinimised = true;
    openView();
    auto* tray = view->getSystemTray();
    EXPECT_TRUE(UiTest::waitUntil([&] { return !view->isVisible(); }));
    EXPECT_TRUE(tray->getTrayItem()->isVisible());
    // The wait checks that the minimised window stays hidden instead of coming back.
    QTest::qWait(100);
    EXPECT_FALSE(view->isVisible());
    // While the window has not yet been shown in its normal state, the tray's iconify handling
    // stays inactive.
    EXPECT_FALSE(tray->getIconifyActive());

    view->getActionManager().getOpenAction()->trigger();
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(view->isMinimized());
    // Painted in its normal state, minimising hides it to the tray again.
    EXPECT_TRUE(UiTest::waitUntil([&] { return tray->getIconifyActive(); }));
}

TEST_F(MaravaneViewTest, SectionsChangeTheHeightNeverTheWidth) {
    openView();
    model.monitor.start();
    for (int i = 0; i < 2; ++i) {  // the first refresh sets the maxima
        model.coordinator->update(0, true);
    }
    // The same sequence as the tooltip test, followed by 20 s of inactivity, so every scale holds
    // time before the picture is taken.
    model.coordinator->update(595, true);
    model.coordinator->update(30, false);
    model.coordinator->update(130, true);
    model.coordinator->update(20, false);
    EXPECT_EQ(view->getRestStatusSection().getRestedTimeScale().timeLabel()->text(), "20 seconds");
    shoot("main-counting");
    const QSize full = view->size();
    // The central widget spans exactly the shell's width.
    EXPECT_EQ(view->centralWidget()->width(), view->getShellWidth());

    // Collapsing by the header shrinks the window on a later turn of the event loop.
    view->getMicroRestStatusSection().expandItem()->arrowButton()->click();
    // Only the height may change; the width checked next must stay the same.
    EXPECT_TRUE(UiTest::waitUntil([&] { return view->height() < full.height(); }));
    EXPECT_EQ(view->width(), full.width());
    view->getMicroRestStatusSection().expandItem()->arrowButton()->click();
    EXPECT_TRUE(UiTest::waitUntil([&] { return view->height() == full.height(); }));

    // Disabling a section lowers the height at once, without a turn of the event loop.
    view->setRestStatusEnabled(false);
    EXPECT_LT(view->height(), full.height());
    // Still so once the window manager has answered the earlier resizes.
    QTest::qWait(300);
    EXPECT_LT(view->height(), full.height());
    EXPECT_EQ(view->width(), full.width());
    shoot("main-rest-disabled");
    view->setRestStatusEnabled(true);

    // Puts the window in the stopped state for the last picture.
    model.pauseRestReminders();
    view->setPauseRestsEnabled(false);
    view->setResumeRestsEnabled(true);
    model.coordinator->update(0, true);
    shoot("main-stopped");
}

TEST_F(MaravaneViewTest, RunEndsWhenTheWindowsAreClosedAndLaterWorkIsDropped) {
    makeView();
    bool ran = false;
    // Work queued before run() runs once run() turns the loop. The second item closes all windows,
    // which is what ends run().
    view->asyncExec([&] { ran = true; });
    view->asyncExec([&] { view->closeAllWindows(); });
    view->run();
    EXPECT_TRUE(ran);
    // Closing all windows has disposed the view.
    EXPECT_TRUE(view->isDisposed());
    EXPECT_FALSE(view->isVisible());

    bool late = false;
    // After disposal asyncExec drops the work, so 50 ms of event processing never runs it.
    view->asyncExec([&] { late = true; });
    QTest::qWait(50);
    EXPECT_FALSE(late);
}

}  // namespace
}  // namespace dunmerrow::maravane::view
