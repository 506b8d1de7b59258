#include "control/rest/RestController.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "control/CallLog.h"
#include "control/rest/FakeRestView.h"
#include "model/FakeWin32.h"
#include "model/rest/RestModel.h"
#include "support/Gate.h"
#include "support/SimulatedTimerSource.h"

namespace dunmerrow::maravane::control::rest {
namespace {

using model::rest::RestModel;
using model::scheduler::RestType;
using test::CallLog;
using test::FakeRestView;

// Logs what the rest model tells its outcome and start observers ("heard.<outcome>").
class OutcomeRecorder final : public model::scheduler::CancelRestObserver,
                              public model::scheduler::CompleteRestObserver,
                              public model::scheduler::DelayRestObserver,
                              public model::scheduler::StartRestObserver {
public:
    explicit OutcomeRecorder(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    void currentRestCanceled() override { log_->add("heard.cancel"); }
    void currentRestComplete() override { log_->add("heard.complete"); }
    void currentRestDelay() override { log_->add("heard.delay"); }
    void currentRestStart() override { log_->add("heard.start"); }

private:
    std::shared_ptr<CallLog> log_;
};

class RestControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<RestModel> makeModel(std::shared_ptr<lib::util::TimerSource> timers,
                                         int restSeconds) {
        auto model = std::make_shared<RestModel>(RestType::REST, restSeconds, 300, true, true,
                                                 false, std::make_shared<test::FakeWin32>(desktop),
                                                 std::move(timers));
        model->addCancelRestObserver(recorder);
        model->addCompleteRestObserver(recorder);
        model->addDelayRestObserver(recorder);
        model->addStartRestObserver(recorder);
        return model;
    }

    RestViewFactory viewFactory(FakeRestView::Script script) {
        return [this, script](RestControllerInterface& controller,
                              std::shared_ptr<model::rest::RestModelInterface> model) {
            return std::make_unique<FakeRestView>(controller, std::move(model), log, script);
        };
    }

    std::shared_ptr<test::FakeDesktop> desktop = std::make_shared<test::FakeDesktop>();
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::shared_ptr<OutcomeRecorder> recorder = std::make_shared<OutcomeRecorder>(log);
    std::shared_ptr<test::SimulatedTimerSource> timers =
        std::make_shared<test::SimulatedTimerSource>();
};

struct ButtonCase {
    const char* name;
    // What the user does in the window; timers advance the countdown.
    void (*press)(FakeRestView& view, test::SimulatedTimerSource& timers);
    std::vector<std::string> expected;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

const ButtonCase kButtonCases[] = {
    {"StartThenCloseAtTheEnd",
     [](FakeRestView& view, test::SimulatedTimerSource& timers) {
         view.controller().start();
         timers.advance(3000);
         view.controller().close();
     },
     {"rest.open", "rest.setStartEnabled(false)", "heard.start", "rest.setCancelEnabled(false)",
      "rest.setDelayEnabled(false)", "rest.setCloseEnabled(true)", "rest.showRestEnded",
      "heard.complete", "rest.close"}},
    {"CancelBeforeStart",
     [](FakeRestView& view, test::SimulatedTimerSource&) { view.controller().cancel(); },
     {"rest.open", "rest.close", "heard.cancel"}},
    {"DelayDuringTheCountdown",
     [](FakeRestView& view, test::SimulatedTimerSource& timers) {
         view.controller().start();
         timers.advance(1000);
         view.controller().delay();
     },
     {"rest.open", "rest.setStartEnabled(false)", "heard.start", "rest.close", "heard.delay"}},
    {"CancelDuringTheCountdown",
     [](FakeRestView& view, test::SimulatedTimerSource& timers) {
         view.controller().start();
         timers.advance(1000);
         view.controller().cancel();
     },
     {"rest.open", "rest.setStartEnabled(false)", "heard.start", "rest.close", "heard.cancel"}},
};

class RestControllerButtons : public RestControllerTest,
                              public ::testing::WithParamInterface<ButtonCase> {};

// open() returns only once the script (the window's life) is over, and the buttons reach the
// window and the model in the expected order; the countdown's end switches Cancel and Delay off
// and Close on before the end is shown, and no countdown step runs after the window closed.
TEST_P(RestControllerButtons, CallsWindowAndModelInOrder) {
    const ButtonCase& c = GetParam();
    std::weak_ptr<RestModel> weakModel;
    {
        auto model = makeModel(timers, 3);
        weakModel = model;
        RestController::open(std::move(model),
                             viewFactory([&](FakeRestView& view) { c.press(view, *timers); }));
    }
    EXPECT_EQ(log->calls(), c.expected);
    // The controller let go of the model; nothing else held it.
    EXPECT_TRUE(weakModel.expired());
    log->clear();
    timers->advance(10000);
    EXPECT_TRUE(log->calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, RestControllerButtons, ::testing::ValuesIn(kButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestControllerTest, WindowIsReleasedWhenOpenFails) {
    auto life = std::make_shared<FakeRestView::Life>();
    auto model = makeModel(timers, 3);
    RestViewFactory failing = [&](RestControllerInterface& controller,
                                  std::shared_ptr<model::rest::RestModelInterface> m) {
        auto view = std::make_unique<FakeRestView>(
            controller, std::move(m), log,
            [](FakeRestView&) { throw std::runtime_error("no window"); }, life);
        return view;
    };
    EXPECT_THROW(RestController::open(model, failing), std::runtime_error);
    EXPECT_TRUE(life->destroyed);
    // The countdown's end no longer reaches the closed window.
    model->startCurrentRest();
    timers->advance(5000);
    EXPECT_FALSE(log->contains("rest.setCloseEnabled(true)"));
}

// Work handed to the "UI thread": here a queue that the test thread runs.
class UiQueue {
public:
    void post(std::function<void()> task) {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        changed_.notify_all();
    }
    bool waitForTask() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return !tasks_.empty(); });
    }
    void runAll() {
        std::deque<std::function<void()>> tasks;
        {
            std::lock_guard lock(mutex_);
            tasks.swap(tasks_);
        }
        for (auto& task : tasks) {
            task();
            task = nullptr;
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
};

// The countdown's end is held inside the window's first setter on the real timer thread while
// the user cancels and open() returns. The held call and the ones after it still find the
// window alive, and the window is then released on the UI thread, not the timer thread.
TEST_F(RestControllerTest, RestEndUnderWayWhenTheWindowClosesKeepsItAliveUntilDone) {
    test::Gate entered;
    test::Gate release;
    UiQueue ui;
    auto life = std::make_shared<FakeRestView::Life>();
    std::thread::id destroyedOn;
    const std::thread::id uiThread = std::this_thread::get_id();

    auto model = makeModel(lib::util::TimerSource::system(), 1);
    RestViewFactory factory = [&](RestControllerInterface& controller,
                                  std::shared_ptr<model::rest::RestModelInterface> m) {
        auto view = std::make_unique<FakeRestView>(
            controller, std::move(m), log,
            [&](FakeRestView& v) {
                v.controller().start();  // the first step runs at once and ends the countdown
                ASSERT_TRUE(entered.wait());
                v.controller().cancel();
            },
            life);
        view->onCancelEnabled = [&] {
            if (std::this_thread::get_id() != uiThread) {
                entered.open();
                release.wait();
            }
        };
        return view;
    };
    RestController::open(model, factory, [&](std::function<void()> task) {
        ui.post([&, task = std::move(task)] {
            task();
            if (life->destroyed) {
                destroyedOn = std::this_thread::get_id();
            }
        });
    });
    model.reset();

    EXPECT_FALSE(life->destroyed);
    release.open();
    ASSERT_TRUE(ui.waitForTask());
    EXPECT_FALSE(life->destroyed);
    ui.runAll();
    EXPECT_TRUE(life->destroyed);
    EXPECT_EQ(destroyedOn, uiThread);
    EXPECT_FALSE(life->usedAfterDestruction);
    EXPECT_EQ(
        log->callsOf("rest.set"),
        (std::vector<std::string>{"rest.setStartEnabled(false)", "rest.setCancelEnabled(false)",
                                  "rest.setDelayEnabled(false)", "rest.setCloseEnabled(true)"}));
    EXPECT_TRUE(log->contains("heard.cancel"));
}

}  // namespace
}  // namespace dunmerrow::maravane::control::rest
