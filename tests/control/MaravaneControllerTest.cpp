/*
 * Tests the main controller against a fake model and a fake view that write their calls into one
 * shared call log, so each test can compare the exact order of calls. The fixture registers a
 * Win32 facade whose single-instance claim returns an answer the test chooses, and selects it
 * through the factory's system property before any controller is built. The destructor removes
 * that selection again. A rest start is posted to the fake view as a task that the test runs
 * later, so a test can change state between posting and running. Two table-driven suites cover the
 * three outcomes of a rest and the pause and resume controls.
 */
#include "control/MaravaneController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "control/CallLog.h"
#include "control/FakeMaravaneModel.h"
#include "control/FakeMaravaneView.h"
#include "lib/util/SystemProperties.h"
#include "lib/win32/Win32Factory.h"
#include "model/PreferenceKeys.h"
#include "support/MemoryAppender.h"

namespace dunmerrow::maravane::control {
namespace {

namespace keys = model::preferencekeys;
using model::scheduler::RestType;
using test::CallLog;
using test::FakeMaravaneModel;
using test::FakeMaravaneView;
using test::FakeRestView;
using Calls = std::vector<std::string>;

// A facade whose single-instance claim answers as the test says, selected through the
// factory as the program selects its facade.
struct ClaimState {
    // Returned by makeApplicationSingleton; the tests treat 1 as a successful claim and 0 as
    // another instance already holding the name.
    int answer = 1;
    // Every name passed to the claim, in call order, so a test can check whether the controller
    // claimed and with which name.
    std::vector<std::string> claimed;
};

// Apart from the claim, every method returns a fixed neutral value or does nothing.
class ClaimWin32 final : public lib::win32::Win32Interface {
public:
    // Name under which the factory builds this facade; the fixture stores it under the factory's
    // property key to select it.
    static constexpr const char* CLASS_NAME = "com.dunmerrow.test.ClaimWin32";
    // The state is shared with the fixture, so a facade the factory builds later still reads the
    // answer a test set beforehand.
    explicit ClaimWin32(std::shared_ptr<ClaimState> state) : state_(std::move(state)) {}
    std::int32_t getHwndByName(const std::string&) override { return 0; }
    std::int64_t getLastInputTime() override { return 0; }
    std::string getOsVersion() override { return "FakeOS"; }
    bool isScreenSaverRunning() override { return false; }
    std::int32_t makeApplicationSingleton(const std::string& name) override {
        state_->claimed.push_back(name);
        return state_->answer;
    }
    void setWindowAlwaysOnTop(std::int32_t) override {}
    void setWindowNameOnTop(const std::string&) override {}

private:
    std::shared_ptr<ClaimState> state_;
};

// Starting value of the simulated clock, in the same milliseconds that advance() takes.
constexpr std::int64_t kNoon = 1704110400000;

class MaravaneControllerTest : public ::testing::Test {
protected:
    MaravaneControllerTest() {
        // The lambda copies the claims pointer, so every facade the factory makes shares one
        // state. This runs in the constructor body, after the members, claims included, are
        // initialised.
        lib::win32::Win32Factory::registerImplementation(ClaimWin32::CLASS_NAME, [state = claims] {
            return std::make_unique<ClaimWin32>(state);
        });
        lib::util::SystemProperties::setProperty(lib::win32::Win32Factory::PROPERTY_KEY,
                                                 ClaimWin32::CLASS_NAME);
        // Drops any class the factory resolved before, so its next lookup reads the property set
        // just above.
        lib::win32::Win32Factory::forgetResolvedClass();
    }
    ~MaravaneControllerTest() override {
        // Both steps are undone so that later tests do not inherit this facade.
        lib::util::SystemProperties::clearProperty(lib::win32::Win32Factory::PROPERTY_KEY);
        lib::win32::Win32Factory::forgetResolvedClass();
    }

    // The view factory stores the view it makes in view, and the Win32 factory hands out a fake
    // bound to the model's desktop.
    std::shared_ptr<MaravaneController> make() {
        return MaravaneController::create(
            model,
            [this](MaravaneControllerInterface&, model::MaravaneModelInterface&) {
                auto made = std::make_unique<FakeMaravaneView>(log);
                // Kept as a raw pointer so tests can script and inspect the fake after its
                // unique_ptr has passed to the controller.
                view = made.get();
                return made;
            },
            timers,
            [desktop = model->desktop] { return std::make_shared<test::FakeWin32>(desktop); });
    }

    // A controller whose window has been activated, with the log cleared.
    std::shared_ptr<MaravaneController> activated() {
        auto controller = make();
        // The fixture's model is in debug mode by default, so activation makes no claim and is
        // expected to succeed.
        EXPECT_TRUE(controller->viewActivated());
        // Clearing here leaves only the calls made by the step under test.
        log->clear();
        return controller;
    }

    lib::persistance::PreferenceStore& store() { return model->getPreferenceStore(); }

    // One log is shared by the model and view fakes, so their calls interleave in a single order.
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::shared_ptr<test::SimulatedTimerSource> timers =
        std::make_shared<test::SimulatedTimerSource>(kNoon);
    // Members are initialised in declaration order, so log and timers already exist when the model
    // is built from them.
    std::shared_ptr<FakeMaravaneModel> model = std::make_shared<FakeMaravaneModel>(log, timers);
    std::shared_ptr<ClaimState> claims = std::make_shared<ClaimState>();
    // Set each time make() runs the view factory; null until then.
    FakeMaravaneView* view = nullptr;
};

TEST_F(MaravaneControllerTest, MakesAndRunsTheWindowOnlyWhenTheModelInitialised) {
    for (const bool initialised : {true, false}) {
        SCOPED_TRACE(initialised);
        log->clear();
        // Reset so that the view made in the true pass cannot satisfy the false pass.
        view = nullptr;
        model->initialiseResult = initialised;
        auto controller = make();
        controller->run();
        EXPECT_EQ(view != nullptr, initialised);
        const Calls expected =
            initialised ? Calls{"model.initialise", "view.run"} : Calls{"model.initialise"};
        EXPECT_EQ(log->calls(), expected);
    }
}

// The expected order subscribes both observers before model.start, so anything that starting
// raises already has a listener.
TEST_F(MaravaneControllerTest, ActivationSubscribesThenStartsThenSetsTheControls) {
    auto controller = make();
    log->clear();
    EXPECT_TRUE(controller->viewActivated());
    EXPECT_EQ(log->calls(),
              (Calls{"view.setRestStatusEnabled(true)", "view.setMicroRestStatusEnabled(true)",
                     "model.addRestStartObserver", "model.addPropertyChangeObserver", "model.start",
                     "view.setResumeRestsEnabled(false)", "view.setPauseRestsEnabled(true)",
                     "view.setRestControlsEnabled(true)", "view.setSystemTrayActiveImage(true)",
                     "view.setSystemTrayRestControlsEnabled(true)"}));
    EXPECT_TRUE(model->getMonitor().isRunning());
    // Debug mode: no single-instance claim.
    EXPECT_TRUE(claims->claimed.empty());
}

TEST_F(MaravaneControllerTest, ActivationOutsideDebugModeClaimsTheApplicationName) {
    // Outside debug mode the claim is made. The default answer of 1 lets it succeed, so no warning
    // is expected.
    model->debug = false;
    auto controller = make();
    EXPECT_TRUE(controller->viewActivated());
    EXPECT_EQ(claims->claimed, Calls{"Maravane"});
    EXPECT_FALSE(log->contains("view.openWarning(MultipleApplicationsDialog)"));
    EXPECT_TRUE(model->getMonitor().isRunning());
}

TEST_F(MaravaneControllerTest, SecondInstanceShowsTheWarningAndCloses) {
    model->debug = false;
    // A refused claim shows the warning and then runs the same teardown sequence that close() is
    // expected to produce below.
    claims->answer = 0;
    auto controller = make();
    log->clear();
    EXPECT_FALSE(controller->viewActivated());
    EXPECT_EQ(log->calls(),
              (Calls{"view.showWindow", "view.openWarning(MultipleApplicationsDialog)",
                     "model.removeRestStartObserver", "model.removePropertyChangeObserver",
                     "view.release", "model.stop", "view.closeAllWindows"}));
    EXPECT_FALSE(model->getMonitor().isRunning());
    // Confirms that the rest start observer was actually removed, not merely logged as removed.
    EXPECT_EQ(model->restStartObserverCount(), 0u);
}

TEST_F(MaravaneControllerTest, FirstRunRunsTheWizardBeforeCountingStarts) {
    model->firstRun = true;
    auto controller = make();
    bool runningDuringWizard = true;
    // Runs inside runSetupWizard. It records whether the monitor was already running, then moves
    // the clock forward while the wizard is open.
    view->duringWizard = [&] {
        runningDuringWizard = model->getMonitor().isRunning();
        timers->advance(10 * 60'000);  // the wizard stays open ten minutes
    };
    log->clear();
    EXPECT_TRUE(controller->viewActivated());
    const Calls calls = log->calls();
    // ASSERT stops the test before calls[0] and calls[1] would be read from a shorter vector.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "view.showWindow");
    EXPECT_EQ(calls[1], "view.runSetupWizard");
    EXPECT_FALSE(runningDuringWizard);
    // Zero usage seconds, after ten simulated minutes, shows that counting only began once the
    // wizard had closed.
    EXPECT_EQ(model->coordinator().getRestDetails()->getUsageSeconds(), 0);
    EXPECT_TRUE(model->getMonitor().isRunning());
}

TEST_F(MaravaneControllerTest, RestStartOnlyPostsTheTask) {
    auto controller = activated();
    // restStart comes in on another thread and is only expected to post a task; nothing is logged
    // until that task runs.
    std::thread timerThread([&] { controller->restStart(); });
    timerThread.join();
    EXPECT_TRUE(log->calls().empty());
    EXPECT_EQ(view->postedCount(), 1u);
}

TEST_F(MaravaneControllerTest, TaskDoesNothingWhenThePauseWasClearedMeanwhile) {
    auto controller = activated();
    // The fake model reports a manual start back as a rest start, which posts one task.
    controller->startNewRest(RestType::REST);
    ASSERT_EQ(view->postedCount(), 1u);
    // Pausing between posting and running leaves the task with no pause to show.
    controller->pauseRestReminders();
    log->clear();
    // runPosted returns how many tasks it ran; the one task runs but makes no call.
    EXPECT_EQ(view->runPosted(), 1);
    EXPECT_TRUE(log->calls().empty());
}

TEST_F(MaravaneControllerTest, TaskDoesNothingWhenTheWindowHasGone) {
    auto controller = activated();
    controller->startNewRest(RestType::REST);
    // A disposed view makes the posted task return without touching the window.
    view->disposed = true;
    log->clear();
    EXPECT_EQ(view->runPosted(), 1);
    EXPECT_TRUE(log->calls().empty());
}

TEST_F(MaravaneControllerTest, ManualStartAndReturnOnlyTellTheModel) {
    auto controller = activated();
    controller->startNewRest(RestType::MICRO_REST);
    controller->returnFromNewRest(RestType::MICRO_REST);
    // Only the model hears these calls; neither produces a view call.
    EXPECT_EQ(log->calls(),
              (Calls{"model.startNewRest(" + RestType::MICRO_REST.getName() + ")",
                     "model.returnFromNewRest(" + RestType::MICRO_REST.getName() + ")"}));
    // The manual start came back as a rest start.
    EXPECT_EQ(view->postedCount(), 1u);
}

// The rest model is built from the active pause's settings as they are when the task runs.
TEST_F(MaravaneControllerTest, RestModelTakesTheSettingsWhenTheTaskRuns) {
    auto controller = activated();
    bool opened = false;
    view->restScript = [&](FakeRestView& rest) {
        opened = true;
        // Compares addresses, because the rest types are static objects that are compared by
        // identity.
        EXPECT_EQ(&rest.model().getRestType(), &RestType::REST);
        // REST_TIME is set in minutes below: 2 minutes becomes 2 * 60 = 120 seconds.
        EXPECT_EQ(rest.model().getRestTimeSeconds(), 2 * 60);
        EXPECT_EQ(rest.model().getDelayTimeSeconds(), 7 * 60);
        EXPECT_FALSE(rest.model().getCanCancelRests());
        // CAN_DELAY_RESTS is never set here, so the default is expected to give true.
        EXPECT_TRUE(rest.model().getCanDelayRests());
        EXPECT_FALSE(rest.model().getCentreDialog());
        // Pressing Delay ends the window, so the task can return.
        rest.controller().delay();
    };
    controller->startNewRest(RestType::REST);
    // These settings change after the task was posted but before it runs.
    store().setValue(keys::REST_TIME, 2);
    store().setValue(keys::DELAY_TIME, 7);
    store().setValue(keys::CAN_CANCEL_RESTS, false);
    store().setValue(keys::CENTRE_DIALOGS, false);
    view->runPosted();
    EXPECT_TRUE(opened);
}

struct OutcomeCase {
    const char* name;
    // The captureless lambdas in the table convert to this plain function pointer.
    void (*press)(FakeRestView& rest, test::SimulatedTimerSource& timers);
    Calls expected;
};

// Lets gtest print a case by its name instead of by its raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.name;
}

const OutcomeCase kOutcomes[] = {
    {"Complete",
     [](FakeRestView& rest, test::SimulatedTimerSource& timers) {
         rest.controller().start();
         // 60'000 ms matches the one-minute REST_TIME the test sets, so the countdown ends and
         // Close becomes the only enabled button.
         timers.advance(60'000);
         rest.controller().close();
     },
     {"view.setSystemTrayMenuEnabled(false)", "view.createRestView", "rest.open",
      "rest.setStartEnabled(false)", "rest.setCancelEnabled(false)", "rest.setDelayEnabled(false)",
      "rest.setCloseEnabled(true)", "rest.showRestEnded", "model.completeCurrentRest",
      "view.setSystemTrayMenuEnabled(true)", "rest.close"}},
    {"Cancel",
     [](FakeRestView& rest, test::SimulatedTimerSource& timers) {
         rest.controller().start();
         // Five seconds is short of the minute, so Cancel arrives during the countdown.
         timers.advance(5'000);
         rest.controller().cancel();
     },
     {"view.setSystemTrayMenuEnabled(false)", "view.createRestView", "rest.open",
      "rest.setStartEnabled(false)", "rest.close", "model.cancelCurrentRest",
      "view.setSystemTrayMenuEnabled(true)"}},
    {"Delay",
     [](FakeRestView& rest, test::SimulatedTimerSource&) { rest.controller().delay(); },
     {"view.setSystemTrayMenuEnabled(false)", "view.createRestView", "rest.open", "rest.close",
      "model.delayCurrentRest", "view.setSystemTrayMenuEnabled(true)"}},
};

class MaravaneControllerOutcome : public MaravaneControllerTest,
                                  public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(MaravaneControllerOutcome, FullRestPassesTheOutcomeOnAndUnsubscribes) {
    const OutcomeCase& c = GetParam();
    // One minute, in the store's minutes; it only has to be set before the posted task runs.
    store().setValue(keys::REST_TIME, 1);
    auto controller = activated();
    view->restScript = [&](FakeRestView& rest) { c.press(rest, *timers); };
    controller->startNewRest(RestType::REST);
    log->clear();
    EXPECT_EQ(view->runPosted(), 1);
    EXPECT_EQ(log->calls(), c.expected);
    // After any outcome, no rest is left active.
    EXPECT_EQ(model->getCoordinator().getActiveDetails(), nullptr);

    // The rest model no longer reaches the controller.
    const std::shared_ptr<model::rest::RestModelInterface> restModel = view->lastRestModel;
    ASSERT_NE(restModel, nullptr);
    log->clear();
    restModel->cancelCurrentRest();
    restModel->completeCurrentRest();
    restModel->delayCurrentRest();
    // Nothing is logged, so the controller no longer observes the rest model.
    EXPECT_TRUE(log->calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, MaravaneControllerOutcome, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

struct PreferenceCase {
    std::string_view key;
    Calls expected;
};

// Each key is set to false and then restored. The three followed keys re-run the control update,
// and the two rest keys also switch their status item.
TEST_F(MaravaneControllerTest, PropertyChangeFollowsThreeKeysAndLogsEveryChange) {
    // Controls after any followed change while rests are not paused.
    const Calls controlsOn{"view.setResumeRestsEnabled(false)", "view.setPauseRestsEnabled(true)",
                           "view.setRestControlsEnabled(true)",
                           "view.setSystemTrayActiveImage(true)"};
    // Builds one case's expected calls: the key's own calls, then the shared controls, then the
    // tray call. For example, RESTS_ENALED off ends with tray rest controls false.
    auto with = [&](Calls head, const std::string& trayRest) {
        head.insert(head.end(), controlsOn.begin(), controlsOn.end());
        head.push_back(trayRest);
        return head;
    };
    const PreferenceCase cases[] = {
        {keys::ACCOUNT_FOR_INACTIVITY, with({}, "view.setSystemTrayRestControlsEnabled(true)")},
        {keys::RESTS_ENALED, with({"view.setRestStatusEnabled(false)"},
                                  "view.setSystemTrayRestControlsEnabled(false)")},
        {keys::MICRO_RESTS_ENALED, with({"view.setMicroRestStatusEnabled(false)"},
                                        "view.setSystemTrayRestControlsEnabled(true)")},
        {keys::CENTRE_DIALOGS, {}},
    };
    auto controller = activated();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        // A fresh capture per key, so only this change's messages are searched.
        test::LogCapture capture;
        log->clear();
        store().setValue(c.key, false);
        EXPECT_EQ(log->calls(), c.expected);
        const auto debug = capture.messages("DEBUG");
        const std::string line = "propertyChange: event[PropertyChangeEvent[property[" +
                                 std::string(c.key) + "] oldValue[true] newValue[false]]]";
        EXPECT_NE(std::find(debug.begin(), debug.end(), line), debug.end());
        // Restoring true keeps oldValue true in the next key's expected log line.
        store().setValue(c.key, true);
    }
}

struct ControlCase {
    const char* name;
    // Chooses between pausing and resuming.
    bool pause;
    // Written to RESTS_ENALED before the action; the tray rest controls follow it on resume.
    bool restsEnabled;
    // Whether the fake view reports a system tray; without one the two tray calls are expected to
    // be skipped.
    bool tray;
    Calls expected;
};

void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

const ControlCase kControls[] = {
    {"Pause",
     true,
     true,
     true,
     {"model.pauseRestReminders", "view.setResumeRestsEnabled(true)",
      "view.setPauseRestsEnabled(false)", "view.setRestControlsEnabled(false)",
      "view.setSystemTrayActiveImage(false)", "view.setSystemTrayRestControlsEnabled(false)"}},
    {"PauseWithoutTray",
     true,
     true,
     false,
     {"model.pauseRestReminders", "view.setResumeRestsEnabled(true)",
      "view.setPauseRestsEnabled(false)", "view.setRestControlsEnabled(false)"}},
    {"Resume",
     false,
     true,
     true,
     {"model.resumeRestReminders", "view.setResumeRestsEnabled(false)",
      "view.setPauseRestsEnabled(true)", "view.setRestControlsEnabled(true)",
      "view.setSystemTrayActiveImage(true)", "view.setSystemTrayRestControlsEnabled(true)"}},
    {"ResumeWithRestBreaksOff",
     false,
     false,
     true,
     {"model.resumeRestReminders", "view.setResumeRestsEnabled(false)",
      "view.setPauseRestsEnabled(true)", "view.setRestControlsEnabled(true)",
      "view.setSystemTrayActiveImage(true)", "view.setSystemTrayRestControlsEnabled(false)"}},
};

class MaravaneControllerControls : public MaravaneControllerTest,
                                   public ::testing::WithParamInterface<ControlCase> {};

TEST_P(MaravaneControllerControls, PauseAndResumeSetTheControls) {
    const ControlCase& c = GetParam();
    auto controller = activated();
    // This setting change triggers its own view calls, which the clear below removes.
    store().setValue(keys::RESTS_ENALED, c.restsEnabled);
    view->hasTray = c.tray;
    // Resume cases pause first, so resuming has a pause to undo.
    if (!c.pause) {
        controller->pauseRestReminders();
    }
    log->clear();
    if (c.pause) {
        controller->pauseRestReminders();
    } else {
        controller->resumeRestReminders();
    }
    EXPECT_EQ(log->calls(), c.expected);
    // Pausing is expected to stop the monitor, and resuming to restart it.
    EXPECT_EQ(model->getMonitor().isRunning(), !c.pause);
}

INSTANTIATE_TEST_SUITE_P(Table, MaravaneControllerControls, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaravaneControllerTest, CloseUnsubscribesReleasesStopsAndClosesInOrder) {
    auto controller = activated();
    test::LogCapture capture;
    controller->close();
    EXPECT_EQ(log->calls(),
              (Calls{"model.removeRestStartObserver", "model.removePropertyChangeObserver",
                     "view.release", "model.stop", "view.closeAllWindows"}));
    const auto debug = capture.messages("DEBUG");
    // close() is expected to log the bare message "close" at DEBUG.
    EXPECT_NE(std::find(debug.begin(), debug.end(), "close"), debug.end());

    // Neither a pause falling due nor a changed setting reaches the controller any more.
    log->clear();
    // The model still logs its own calls, so only the view calls are filtered out below.
    model->startNewRest(RestType::REST);
    store().setValue(keys::RESTS_ENALED, false);
    EXPECT_EQ(view->postedCount(), 0u);
    EXPECT_TRUE(log->callsOf("view.").empty());
}

}  // namespace
}  // namespace dunmerrow::maravane::control
