/*
 * Tests RestModel's countdown, its activity check and its outcome notifications, on a fake Win32
 * installation and either simulated or system timers. Recorder subscribes to all seven observer
 * lists and keeps countdown events and outcome events in separate lists under one mutex. Some
 * tests call the model's run, or a RestActiveTimer's run, by hand. Others start the rest and
 * advance the simulated timers, or use the system timer source with a blocking observer to hold a
 * step on the countdown thread while the test cancels, delays, removes an observer or destroys the
 * model.
 */
#include "model/rest/RestModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "lib/util/TimerSource.h"
#include "lib/win32/Win32Factory.h"
#include "model/FakeWin32.h"
#include "support/Gate.h"
#include "support/SimulatedTimerSource.h"

namespace dunmerrow::maravane::model::rest {
namespace {

using namespace std::chrono_literals;
using scheduler::RestType;

// Subscribes to every list of a model; the countdown and the outcomes are recorded apart,
// because Start's own notification and the first step run on different threads.
class Recorder final : public scheduler::RestTimerObserver,
                       public scheduler::RestActiveObserver,
                       public scheduler::RestEndObserver,
                       public scheduler::StartRestObserver,
                       public scheduler::CancelRestObserver,
                       public scheduler::CompleteRestObserver,
                       public scheduler::DelayRestObserver {
public:
    // Keeps a plain pointer to the model for restTimeUpdate and registers the same object on every
    // list, so one recorder sees every kind of event.
    static void subscribe(const std::shared_ptr<Recorder>& recorder, RestModel& model) {
        recorder->model_ = &model;
        model.addRestTimerObserver(recorder);
        model.addActiveTimerObserver(recorder);
        model.addRestEndObserver(recorder);
        model.addStartRestObserver(recorder);
        model.addCancelRestObserver(recorder);
        model.addCompleteRestObserver(recorder);
        model.addDelayRestObserver(recorder);
    }

    // Reads the remaining seconds from the model at the moment of notification, e.g. "time 599".
    void restTimeUpdate() override {
        record(countdown_, "time " + std::to_string(model_->getRestTimeSeconds()));
    }
    void restEnd() override { record(countdown_, "end"); }
    // Activity updates are only counted, in an atomic, since the tests check their number and not
    // their order.
    void restActiveUpdate() override { ++activeUpdates; }
    void currentRestStart() override { record(outcomes_, "start"); }
    void currentRestCanceled() override { record(outcomes_, "canceled"); }
    void currentRestComplete() override { record(outcomes_, "complete"); }
    void currentRestDelay() override { record(outcomes_, "delay"); }

    std::vector<std::string> countdown() const {
        std::lock_guard lock(mutex_);
        return countdown_;
    }
    std::vector<std::string> outcomes() const {
        std::lock_guard lock(mutex_);
        return outcomes_;
    }
    // Waits at most 10 s for a given countdown event to appear; false on timeout.
    bool waitForCountdown(const std::string& event) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [&] {
            return std::find(countdown_.begin(), countdown_.end(), event) != countdown_.end();
        });
    }

    std::atomic<int> activeUpdates{0};

private:
    // Both lists share the mutex, and every record notifies, so a waiter wakes on any event.
    void record(std::vector<std::string>& list, std::string event) {
        std::lock_guard lock(mutex_);
        list.push_back(std::move(event));
        changed_.notify_all();
    }

    const RestModel* model_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> countdown_;
    std::vector<std::string> outcomes_;
};

// One "time N" per value, then "end"; {1, 0} gives "time 1", "time 0", "end".
std::vector<std::string> countdownEvents(const std::vector<int>& values) {
    std::vector<std::string> events;
    for (int value : values) {
        events.push_back("time " + std::to_string(value));
    }
    events.push_back("end");
    return events;
}

// Inclusive at both ends: descending(3, 1) is {3, 2, 1}, and it is empty when from is below to.
std::vector<int> descending(int from, int to) {
    std::vector<int> values;
    for (int value = from; value >= to; --value) {
        values.push_back(value);
    }
    return values;
}

std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

class RestModelTest : public ::testing::Test {
protected:
    // A model (delay 120 s, Cancel offered, Delay not, centred) on simulated time with the
    // recorder subscribed, after the activity check's first run, due at construction.
    std::unique_ptr<RestModel> makeModel(
        const RestType& type, int seconds, const std::shared_ptr<Recorder>& recorder,
        std::shared_ptr<lib::util::TimerSource> timerSource = nullptr) {
        // Counted before construction so the check below sees only the readings made by this
        // model.
        const int readsBefore = fake.desktop().reads;
        // Arguments after the seconds: delay 120 s, Cancel offered, Delay not, centred.
        auto model = std::make_unique<RestModel>(type, seconds, 120, true, false, true,
                                                 lib::win32::Win32Factory::create(),
                                                 timerSource ? timerSource : timers);
        // Two readings set the trackers' baselines, the activity check makes the third.
        timers->advance(0);
        // The reading count is checked only on the fixture's own simulated timers, where
        // advance(0) runs the due check; a model on another source gets its check from that
        // source.
        if (!timerSource) {
            EXPECT_EQ(fake.desktop().reads, readsBefore + 3) << "no activity check at construction";
        }
        // Subscribed after the first check, so nothing from construction reaches the recorder.
        Recorder::subscribe(recorder, *model);
        return model;
    }

    test::FakeWin32Installation fake;
    std::shared_ptr<test::SimulatedTimerSource> timers =
        std::make_shared<test::SimulatedTimerSource>();
};

// A rest break drops one second per step whatever the input: 5 gives 4 down to 0. A microrest goes
// back to its full length on a step after input. With input before step 1, that step shows 30 and
// then 29 down to 0. With input before step 20, steps 2 to 19 show 29 down to 12, and step 20
// shows 30 again. For 3 s with input before step 4, which would have reached 0, the countdown
// shows 3 instead. A 0 s rest ends at -1 on its first step.
TEST_F(RestModelTest, CountdownSteps) {
    const struct {
        const char* name;
        const RestType& type;
        int seconds;
        std::set<int> inputBeforeSteps;
        std::vector<int> remaining;  // after each step up to the end
    } table[] = {
        {"rest break of 600 s, idle", RestType::REST, 600, {}, descending(599, 0)},
        {"rest break goes on despite input", RestType::REST, 5, {1, 3}, {4, 3, 2, 1, 0}},
        {"microrest, Start pressed with the mouse",
         RestType::MICRO_REST,
         30,
         {1},
         concat({{30}, descending(29, 0)})},
        {"microrest, input when 12 remain",
         RestType::MICRO_REST,
         30,
         {1, 20},
         concat({{30}, descending(29, 12), {30}, descending(29, 0)})},
        {"microrest, input on the step that would reach 0",
         RestType::MICRO_REST,
         3,
         {1, 4},
         {3, 2, 1, 3, 2, 1, 0}},
        {"microrest started without input", RestType::MICRO_REST, 3, {}, {2, 1, 0}},
        {"rest break of 1 s", RestType::REST, 1, {}, {0}},
        {"rest break of 0 s", RestType::REST, 0, {}, {-1}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        auto recorder = std::make_shared<Recorder>();
        auto model = makeModel(row.type, row.seconds, recorder);
        EXPECT_EQ(model->getRestTimeSeconds(), row.seconds);
        // Two steps more than the countdown needs: after the end nothing more happens.
        const int steps = static_cast<int>(row.remaining.size()) + 2;
        for (int step = 1; step <= steps; ++step) {
            if (row.inputBeforeSteps.count(step) != 0) {
                fake.desktop().input();
            }
            // Steps are run by hand; the fake desktop input lands just before the step it should
            // affect.
            model->run();
        }
        EXPECT_EQ(recorder->countdown(), countdownEvents(row.remaining));
        EXPECT_EQ(model->getRestTimeSeconds(), row.remaining.back());
        // Steps alone give no outcomes; outcomes come only from start, cancel, delay or complete
        // calls.
        EXPECT_TRUE(recorder->outcomes().empty());
    }
}

// Before Start, each outcome call notifies its own observers once and leaves the countdown at 600
// s; the getters echo the constructor's arguments.
TEST_F(RestModelTest, OutcomesBeforeStart) {
    const struct {
        const char* name;
        std::function<void(RestModel&)> outcome;
        const char* told;
    } table[] = {
        {"cancel", [](RestModel& m) { m.cancelCurrentRest(); }, "canceled"},
        {"delay", [](RestModel& m) { m.delayCurrentRest(); }, "delay"},
        {"complete", [](RestModel& m) { m.completeCurrentRest(); }, "complete"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        auto recorder = std::make_shared<Recorder>();
        auto model = makeModel(RestType::REST, 600, recorder);
        // Compared by address: getRestType gives back the static instance itself.
        EXPECT_EQ(&model->getRestType(), &RestType::REST);
        EXPECT_EQ(model->getRestTimeSeconds(), 600);
        EXPECT_EQ(model->getDelayTimeSeconds(), 120);
        EXPECT_TRUE(model->getCanCancelRests());
        EXPECT_FALSE(model->getCanDelayRests());
        EXPECT_TRUE(model->getCentreDialog());

        row.outcome(*model);
        EXPECT_EQ(recorder->outcomes(), (std::vector<std::string>{row.told}));
        EXPECT_TRUE(recorder->countdown().empty());
        EXPECT_EQ(model->getRestTimeSeconds(), 600);
    }
}

// Holds the first countdown display until released.
class BlockingTimerObserver final : public scheduler::RestTimerObserver {
public:
    // Only the first call blocks, since exchange makes every later call return at once. It opens
    // entered, then waits at most 10 s for release, so a failing test cannot hang.
    void restTimeUpdate() override {
        if (done.exchange(true)) {
            return;
        }
        {
            std::lock_guard lock(mutex);
            entered = true;
        }
        changed.notify_all();
        std::unique_lock lock(mutex);
        changed.wait_for(lock, 10s, [&] { return released; });
    }
    bool waitEntered() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return entered; });
    }
    void release() {
        {
            std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
    }

    std::atomic<bool> done{false};
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
};

// The last step, from 1 to 0, is held in the blocker after the recorder has seen "time 0". A
// cancel or delay made meanwhile must be reported, and the step, once released, must not report
// "end".
TEST_F(RestModelTest, AnOutcomeDuringTheLastStepLeavesNoEnd) {
    const struct {
        const char* name;
        std::function<void(RestModel&)> outcome;
        const char* event;
    } cases[] = {
        {"cancel", [](RestModel& model) { model.cancelCurrentRest(); }, "canceled"},
        {"delay", [](RestModel& model) { model.delayCurrentRest(); }, "delay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto recorder = std::make_shared<Recorder>();
        auto blocker = std::make_shared<BlockingTimerObserver>();
        auto model = makeModel(RestType::REST, 1, recorder);
        model->addRestTimerObserver(blocker);

        // Run on its own thread, because the step blocks in the observer until released.
        std::thread step([&] { model->run(); });  // the last step: 1 -> 0
        ASSERT_TRUE(blocker->waitEntered());
        c.outcome(*model);
        blocker->release();
        step.join();

        EXPECT_EQ(recorder->outcomes(), std::vector<std::string>{c.event});
        EXPECT_EQ(recorder->countdown(), std::vector<std::string>{"time 0"});
    }
}

// Counts its calls in a counter that outlives it.
class CountingTimerObserver final : public scheduler::RestTimerObserver {
public:
    // The counter is shared so the test can still read it after the observer is destroyed.
    explicit CountingTimerObserver(std::shared_ptr<std::atomic<int>> calls)
        : calls_(std::move(calls)) {}
    void restTimeUpdate() override { ++*calls_; }

private:
    std::shared_ptr<std::atomic<int>> calls_;
};

// Opens a gate when the countdown display reaches it.
class LastTimerObserver final : public scheduler::RestTimerObserver {
public:
    void restTimeUpdate() override { reached.open(); }
    test::Gate reached;
};

// A step already under way on the real countdown thread, held in an observer: an observer
// removed or destroyed meanwhile, and the model dropped, the step goes on without calling it.
TEST_F(RestModelTest, AStepUnderWayReachesNoObserverRemovedOrDestroyedMeanwhile) {
    const struct {
        const char* name;
        bool destroy;
    } cases[] = {{"removed", false}, {"destroyed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto recorder = std::make_shared<Recorder>();
        // System timers so the step runs on the real countdown thread. The observers are added in
        // the order blocker, late, last, so reaching last means the step went past late's place.
        auto model = makeModel(RestType::REST, 600, recorder, lib::util::TimerSource::system());
        auto blocker = std::make_shared<BlockingTimerObserver>();
        auto calls = std::make_shared<std::atomic<int>>(0);
        auto late = std::make_shared<CountingTimerObserver>(calls);
        auto last = std::make_shared<LastTimerObserver>();
        model->addRestTimerObserver(blocker);
        model->addRestTimerObserver(late);
        model->addRestTimerObserver(last);

        // The first step runs at Start and is held in the blocker.
        model->startCurrentRest();
        ASSERT_TRUE(blocker->waitEntered());
        if (c.destroy) {
            late.reset();
        } else {
            model->removeRestTimerObserver(late.get());
        }
        // The model is dropped while its step is still held.
        model.reset();
        blocker->release();
        ASSERT_TRUE(last->reached.wait());
        // Last was reached, so the step passed late's place without calling it.
        EXPECT_EQ(*calls, 0);
    }
}

// Five started models, then four ways to end: cancel, delay, complete and dropping the model. The
// first step at Start takes 600 to 599, and takes 1 to 0 with "end". After 5000 ms, only the
// running model steps again, to 594, and reports the input once; the others stay as they were,
// with no activity updates.
TEST_F(RestModelTest, CountdownStopsAtItsEndOrOutcomeAndWithTheModel) {
    auto cancelled = std::make_shared<Recorder>(), delayed = std::make_shared<Recorder>(),
         ended = std::make_shared<Recorder>(), dropped = std::make_shared<Recorder>(),
         running = std::make_shared<Recorder>();
    auto cancelModel = makeModel(RestType::REST, 600, cancelled);
    auto delayModel = makeModel(RestType::REST, 600, delayed);
    auto endModel = makeModel(RestType::REST, 1, ended);
    auto dropModel = makeModel(RestType::REST, 600, dropped);
    auto runningModel = makeModel(RestType::REST, 600, running);
    for (auto* model : {cancelModel.get(), delayModel.get(), endModel.get(), dropModel.get(),
                        runningModel.get()}) {
        model->startCurrentRest();
    }
    timers->advance(0);  // the first step runs at Start
    EXPECT_EQ(cancelled->countdown(), (std::vector<std::string>{"time 599"}));
    EXPECT_EQ(ended->countdown(), (std::vector<std::string>{"time 0", "end"}));
    cancelModel->cancelCurrentRest();
    delayModel->delayCurrentRest();
    endModel->completeCurrentRest();
    dropModel.reset();

    fake.desktop().input();
    timers->advance(5000);  // five more steps, and an activity check
    EXPECT_EQ(cancelled->countdown(), (std::vector<std::string>{"time 599"}));
    EXPECT_EQ(cancelled->outcomes(), (std::vector<std::string>{"start", "canceled"}));
    EXPECT_EQ(delayed->countdown(), (std::vector<std::string>{"time 599"}));
    EXPECT_EQ(delayed->outcomes(), (std::vector<std::string>{"start", "delay"}));
    EXPECT_EQ(ended->countdown(), (std::vector<std::string>{"time 0", "end"}));
    EXPECT_EQ(ended->outcomes(), (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(dropped->countdown(), (std::vector<std::string>{"time 599"}));
    EXPECT_EQ(cancelModel->getRestTimeSeconds(), 599);
    for (const auto& stopped : {cancelled, delayed, ended, dropped}) {
        EXPECT_EQ(stopped->activeUpdates, 0);  // the activity check ends with the rest
    }
    EXPECT_EQ(running->countdown(), (std::vector<std::string>{"time 599", "time 598", "time 597",
                                                              "time 596", "time 595", "time 594"}));
    EXPECT_EQ(running->activeUpdates, 1);
    // Only the running model leaves pending tasks, its countdown and its activity check, so the
    // four stopped models left none.
    EXPECT_EQ(timers->pendingTasks(), 2);  // the running model's countdown and activity check
}

// The check is built by hand; it reports input since its construction or its last run, once per
// run however many inputs there were.
TEST_F(RestModelTest, ActivityObserversAreToldOfInputOncePerCheck) {
    auto recorder = std::make_shared<Recorder>();
    auto model = makeModel(RestType::REST, 600, recorder);
    RestModel::RestActiveTimer check(*model);

    check.run();
    EXPECT_EQ(recorder->activeUpdates, 0);  // nothing since the check was built
    fake.desktop().input();
    fake.desktop().input();
    check.run();
    EXPECT_EQ(recorder->activeUpdates, 1);
    check.run();
    EXPECT_EQ(recorder->activeUpdates, 1);

    // A rest break's countdown is not disturbed by the same input.
    fake.desktop().input();
    // A rest break's step ignores input: 600 becomes 599.
    model->run();
    EXPECT_EQ(model->getRestTimeSeconds(), 599);

    // Adding an observer already listed does not list it twice, and an empty pointer is ignored.
    // The input before the step is still unseen by the check, so this run reports it once: 2, not
    // 3.
    model->addActiveTimerObserver(recorder);  // listed once only
    model->addActiveTimerObserver(std::shared_ptr<scheduler::RestActiveObserver>());
    check.run();
    EXPECT_EQ(recorder->activeUpdates, 2);

    // After removal, the recorder hears nothing from later checks, even with new input.
    model->removeActiveTimerObserver(recorder.get());
    fake.desktop().input();
    check.run();
    EXPECT_EQ(recorder->activeUpdates, 2);
}

}  // namespace
}  // namespace dunmerrow::maravane::model::rest
