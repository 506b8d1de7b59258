/*
 * Drives one Coordinator from two threads: a monitor thread feeds 4000 one-second ticks through
 * update, while the test's own thread acts as the UI thread and cycles through nine pause
 * operations. Window observes both kinds of notification, and each postUpdate hands its refresh to
 * UiLoop::syncExec, which blocks the calling thread until the UI thread runs it in serve. The UI
 * thread calls serve before each operation and serveUntil once the monitor is done, so no posted
 * refresh is left waiting. The test then matches the refresh and rest-due counts against the ticks
 * and rounds, and expects no refresh to have seen usage or rested seconds outside the configured
 * limits.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "lib/persistance/PreferenceStore.h"
#include "lib/util/PreferenceHelper.h"
#include "model/scheduler/Coordinator.h"

namespace dunmerrow::maravane::model::scheduler {
namespace {

// A stand-in for the UI thread's synchronous hand-off: another thread's task waits until the
// UI thread has run it; on the UI thread itself it runs at once.
class UiLoop {
public:
    explicit UiLoop(std::thread::id uiThread) : uiThread_(uiThread) {}

    void syncExec(const std::function<void()>& task) {
        // On the UI thread the task runs inline, because that thread cannot wait for itself; the
        // coordinator operations it calls also notify Window, and queuing those refreshes would
        // hang it.
        if (std::this_thread::get_id() == uiThread_) {
            task();
            return;
        }
        std::unique_lock lock(mutex_);
        // Tickets count up from 1, and serve raises done_ in FIFO order, so done_ >= ticket holds
        // only once this task and every earlier one have run. For example, the second poster gets
        // ticket 2 and wakes only when done_ reaches 2.
        const std::uint64_t ticket = ++posted_;
        // The queue keeps only the address of the caller's function object; this stays valid
        // because the caller does not return until its ticket is served.
        queue_.push_back(&task);
        changed_.notify_all();
        changed_.wait(lock, [&] { return done_ >= ticket; });
    }

    // Runs the tasks posted so far.
    void serve() {
        std::unique_lock lock(mutex_);
        while (!queue_.empty()) {
            const std::function<void()>* task = queue_.front();
            queue_.pop_front();
            // The mutex is released while the task runs, so the refresh can read the coordinator
            // and other threads can post meanwhile; the loop re-checks the queue, so tasks posted
            // during a run are also served.
            lock.unlock();
            (*task)();
            lock.lock();
            ++done_;
            changed_.notify_all();
        }
    }

    // Serves until `finished` is set (and told through wake()).
    void serveUntil(const std::atomic<bool>& finished) {
        while (!finished.load()) {
            serve();
            std::unique_lock lock(mutex_);
            // Waking on either the flag or a new task lets this loop serve refreshes posted after
            // the last serve without polling.
            changed_.wait(lock, [&] { return finished.load() || !queue_.empty(); });
        }
        // Serves once more after the flag is seen, in case tasks were queued when the wait ended.
        serve();
    }

    void wake() {
        // Taking the mutex before notifying means a serveUntil thread is either before its
        // predicate check or already waiting, so the wake-up cannot fall between the two and be
        // lost.
        std::lock_guard lock(mutex_);
        changed_.notify_all();
    }

private:
    const std::thread::id uiThread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<const std::function<void()>*> queue_;
    std::uint64_t posted_ = 0;
    std::uint64_t done_ = 0;
};

// Like the main window: every update is a refresh that reads the coordinator on the UI thread.
class Window : public UpdateObserver, public RestDueObserver {
public:
    Window(const Coordinator& coordinator, UiLoop& ui) : coordinator_(coordinator), ui_(ui) {}

    // refresh_ is a member, so the address handed to syncExec stays valid while the Window lives.
    void postUpdate() override { ui_.syncExec(refresh_); }

    // Runs on whichever thread made the pause due, so it may run on the monitor thread while the
    // UI thread is changing the coordinator; mutex_ guards the counters against the concurrent
    // refresh.
    void restDue() override {
        std::lock_guard lock(mutex_);
        ++restDues_;
        if (const SchedulerSettingsInterface* settings = coordinator_.getActiveSettings()) {
            settings->getCanDelay();
        }
    }

    int refreshes() {
        std::lock_guard lock(mutex_);
        return refreshes_;
    }
    int restDues() {
        std::lock_guard lock(mutex_);
        return restDues_;
    }
    int outOfRange() {
        std::lock_guard lock(mutex_);
        return outOfRange_;
    }

private:
    void refresh() {
        std::lock_guard lock(mutex_);
        ++refreshes_;
        check(coordinator_.getRestDetails(), coordinator_.getRestSettings());
        check(coordinator_.getMicroRestDetails(), coordinator_.getMicroRestSettings());
        if (const SchedulerDetailsInterface* active = coordinator_.getActiveDetails()) {
            active->toString();
        }
    }

    void check(const SchedulerDetailsInterface* details,
               const SchedulerSettingsInterface* settings) {
        // Counts a snapshot in which usage or rested seconds are negative or above the configured
        // time; the test expects zero, so no refresh may see a half-applied change.
        const int usage = details->getUsageSeconds();
        const int rested = details->getRestedSeconds();
        if (usage < 0 || usage > settings->getUsageTimeSeconds() || rested < 0 ||
            rested > settings->getRestTimeSeconds()) {
            ++outOfRange_;
        }
    }

    const Coordinator& coordinator_;
    UiLoop& ui_;
    const std::function<void()> refresh_ = [this] { refresh(); };
    std::mutex mutex_;
    int refreshes_ = 0;
    int restDues_ = 0;
    int outOfRange_ = 0;
};

// The monitor thread ticks while the UI thread starts, answers and clears pauses. An observer
// on the monitor thread waits for the UI thread, so a coordinator that kept its lock while
// notifying would deadlock here.
TEST(CoordinatorStressTest, MonitorAndUiThreadsNeitherDeadlockNorRace) {
    lib::persistance::PreferenceStore store;
    lib::util::PreferenceHelper::loadPreferenceDefaults(store, "DefaultPrefs.properties",
                                                        "com.dunmerrow.maravane.model");
    // Usage times are stored in minutes, so this gives 120 s for the rest break and 60 s for the
    // microrest, and pauses fall due many times within 4000 ticks.
    store.setValue("restBreak.usageTime", 2);
    store.setValue("microRest.microUsageTime", 1);
    Coordinator coordinator(store);
    UiLoop ui(std::this_thread::get_id());
    auto window = std::make_shared<Window>(coordinator, ui);
    coordinator.addUpdateObserver(window);
    coordinator.addRestDueObserver(window);

    constexpr int TICKS = 4000;
    std::atomic<bool> monitorDone{false};
    std::thread monitor([&] {
        for (int i = 0; i < TICKS; ++i) {
            // Every seventh tick, starting with i = 0, reports no input.
            coordinator.update(1, i % 7 != 0);
        }
        monitorDone.store(true);
        ui.wake();
    });

    const std::function<void()> operations[] = {
        [&] { coordinator.insert(RestType::REST); },
        [&] { coordinator.delayActive(); },
        [&] { coordinator.enableObservation(); },
        [&] { coordinator.insert(RestType::MICRO_REST); },
        [&] { coordinator.clearActive(); },
        [&] { coordinator.enableObservation(); },
        [&] { coordinator.resume(RestType::REST); },
        [&] { coordinator.resume(RestType::MICRO_REST); },
        [&] { coordinator.clearAll(); },
    };
    constexpr int NOTIFYING_PER_ROUND = 7;  // all but the two enableObservation calls
    constexpr int INSERTS_PER_ROUND = 2;
    int rounds = 0;
    while (!monitorDone.load()) {
        for (const auto& operation : operations) {
            // Serving before each operation keeps refreshes posted by the monitor from waiting for
            // a whole round.
            ui.serve();
            operation();
        }
        ++rounds;
    }
    // Without this final serving, the monitor could block forever in syncExec on its last refresh,
    // and join would hang.
    ui.serveUntil(monitorDone);
    monitor.join();

    EXPECT_GT(rounds, 0);
    // Each tick posts exactly one update, and so does each of the seven notifying operations per
    // round, so the total is exact.
    EXPECT_EQ(window->refreshes(), TICKS + rounds * NOTIFYING_PER_ROUND);
    // Only a lower bound, because ticks can also make pauses due.
    EXPECT_GE(window->restDues(), rounds * INSERTS_PER_ROUND);
    EXPECT_EQ(window->outOfRange(), 0);

    // After clearAll, no pause is active and both usage counters are back at zero.
    coordinator.clearAll();
    EXPECT_EQ(coordinator.getActiveDetails(), nullptr);
    EXPECT_EQ(coordinator.getRestDetails()->getUsageSeconds(), 0);
    EXPECT_EQ(coordinator.getMicroRestDetails()->getUsageSeconds(), 0);
}

}  // namespace
}  // namespace dunmerrow::maravane::model::scheduler
