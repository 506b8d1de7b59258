/*
 * Drives a Monitor against the real Coordinator and its preference store. A fake Win32
 * installation supplies desktop input, and time comes from either a FakeClock or a
 * SimulatedTimerSource. Some tests call a MonitorTimerTask's run directly after moving the clock
 * by hand; others let simulated or system timers fire the monitor. Results are read back in three
 * ways: through the coordinator's rest and microrest usage seconds, through log lines captured by
 * LogCapture and filtered by timerLines, and through TickObserver, which counts refreshes made on
 * threads whose name starts with "Timer-" and can hold the first one. Engine is held by shared
 * pointer so that a run still under way after stop, or after the monitor is destroyed, keeps the
 * coordinator alive.
 */
#include "model/Monitor.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "lib/persistance/PreferenceStore.h"
#include "lib/win32/Win32Factory.h"
#include "model/FakeWin32.h"
#include "model/scheduler/Coordinator.h"
#include "support/Gate.h"
#include "support/MemoryAppender.h"
#include "support/SimulatedTimerSource.h"

namespace dunmerrow::maravane::model {
namespace {

using namespace std::chrono_literals;
using scheduler::Coordinator;
using scheduler::CoordinatorInterface;

constexpr std::int64_t kNoon = 1704110400000;  // 2024-01-01 12:00:00.000 UTC
constexpr std::int64_t kMinute = 60'000;

// Clock whose time moves only through advance; the atomic lets the test thread move it while a
// timer thread reads it.
class FakeClock final : public lib::util::Clock {
public:
    explicit FakeClock(std::int64_t now) : now_(now) {}
    std::int64_t currentTimeMillis() const override { return now_; }
    void advance(std::int64_t millis) { now_ += millis; }

private:
    std::atomic<std::int64_t> now_;
};

using test::Gate;

// Tells monitor runs from direct coordinator calls on the test thread; rfind at position 0 matches
// only a name that starts with "Timer-", and the buffer is zeroed before the call.
bool onTimerThread() {
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return std::string(name).rfind("Timer-", 0) == 0;
}

// The coordinator's update observer, as the main window's refresh would be.
class TickObserver final : public scheduler::UpdateObserver {
public:
    // The failure check comes before the thread check, so a refresh throws on any thread while
    // fail is set; refreshes from other threads, such as countUsage on the test thread, then
    // return uncounted.
    void postUpdate() override {
        if (fail) {
            throw std::runtime_error("refresh failed");
        }
        if (!onTimerThread()) {
            return;  // only the monitor's runs are counted
        }
        // The count is copied under the lock so that the blocking below runs outside it; waiting
        // on release while holding mutex_ would stall waitForTicks.
        int tick = 0;
        {
            std::lock_guard lock(mutex_);
            tick = ++ticks_;
            changed_.notify_all();
        }
        // With blockFirst, the first counted refresh opens entered, waits for release, and opens
        // finished once let go, so a test can act while a run is held inside the coordinator.
        if (blockFirst && tick == 1) {
            entered.open();
            release.wait();
            finished.open();
        }
    }
    bool waitForTicks(int count) {
        std::unique_lock lock(mutex_);
        // Waits at most 10 s and returns false on timeout, so a caller can assert instead of
        // hanging.
        return changed_.wait_for(lock, 10s, [&] { return ticks_ >= count; });
    }

    std::atomic<bool> fail{false};
    std::atomic<bool> blockFirst{false};
    Gate entered, release, finished;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int ticks_ = 0;
};

// The real coordinator over its settings, and the observer; one block, so that a run still in
// progress after a test keeps all of it alive.
struct Engine {
    // Rest breaks after 60 s of use with 10 s of rest, microrests after 10 s with 30 s; inactivity
    // is accounted for, and the tick counter is registered as the coordinator's observer.
    Engine() {
        store.setValue("restBreak.restsEnabled", true);
        store.setValue("restBreak.usageTime", 60);
        store.setValue("restBreak.restTime", 10);
        store.setValue("microRest.microRestsEnabled", true);
        store.setValue("microRest.microUsageTime", 10);
        store.setValue("microRest.microRestTime", 30);
        store.setValue("general.accountForInactivity", true);
        coordinator.addUpdateObserver(ticks);
    }
    lib::persistance::PreferenceStore store;
    // Members are built in declaration order, so the coordinator is built over an already
    // constructed store.
    Coordinator coordinator{store};
    std::shared_ptr<TickObserver> ticks = std::make_shared<TickObserver>();
};

class MonitorTest : public ::testing::Test {
protected:
    // Timers from `timers` unless given: simulated time that stands still unless advanced.
    std::unique_ptr<Monitor> makeMonitor(
        std::shared_ptr<const lib::util::Clock> clock,
        std::shared_ptr<lib::util::TimerSource> timerSource = nullptr) {
        // The coordinator pointer aliases engine: it points at engine->coordinator but shares
        // ownership of the whole Engine, so the monitor and any run it starts keep store,
        // coordinator and observer alive. Without an explicit source the fixture's simulated
        // timers are used.
        return std::make_unique<Monitor>(
            lib::win32::Win32Factory::create(),
            std::shared_ptr<CoordinatorInterface>(engine, &engine->coordinator), std::move(clock),
            timerSource ? std::move(timerSource) : timers);
    }
    int restUsage() const { return engine->coordinator.getRestDetails()->getUsageSeconds(); }
    int microUsage() const { return engine->coordinator.getMicroRestDetails()->getUsageSeconds(); }
    // Feeds the coordinator one-second active updates directly on the test thread, so TickObserver
    // does not count them.
    void countUsage(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            engine->coordinator.update(1, true);
        }
    }

    test::FakeWin32Installation fake;
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    // Starts on a whole second, so that a timer started now first fires a full second later.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(kNoon);
    // Simulated time and its wall clock, also from noon.
    std::shared_ptr<test::SimulatedTimerSource> timers =
        std::make_shared<test::SimulatedTimerSource>(kNoon);
};

// Keeps only timer start and stop lines and the hibernation message, so the expected sequences
// ignore any other logging.
std::vector<std::string> timerLines(const test::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.lines()) {
        if (line.find("startTimer") != std::string::npos ||
            line.find("stopTimer") != std::string::npos ||
            line.find("Hibernation detected.") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Always strictly after now: a time already on a whole second, such as kNoon, still moves a full
// second on, 999 ms past gives the same next second, and -1500 gives -1000.
TEST(MonitorFirstRunTest, IsTheNextWholeSecond) {
    const struct {
        std::int64_t now;
        std::int64_t firstRun;
    } table[] = {
        {kNoon + 300, kNoon + 1000},        // 12:00:00.300 -> 12:00:01.000
        {kNoon, kNoon + 1000},              // 12:00:00.000 -> 12:00:01.000
        {kNoon + 999, kNoon + 1000},        // 12:00:00.999 -> 12:00:01.000
        {kNoon + 59'001, kNoon + kMinute},  // 12:00:59.001 -> 12:01:00.000
        {-1500, -1000},                     // before 1970 rounds towards the future as well
    };
    for (const auto& row : table) {
        EXPECT_EQ(Monitor::firstRunMillis(row.now), row.firstRun) << "now " << row.now;
    }
}

TEST_F(MonitorTest, StartAndStopFollowTheStateTable) {
    auto monitor = makeMonitor(clock);
    EXPECT_FALSE(monitor->isRunning());
    // Captured after construction, so only the start and stop calls below appear in timerLines.
    test::LogCapture log;

    monitor->start();
    EXPECT_TRUE(monitor->isRunning());
    monitor->start();  // replaces the timer: never two at once
    EXPECT_TRUE(monitor->isRunning());

    // Three seconds counted while running must be cleared by stop, for both rest and microrest.
    countUsage(3);
    ASSERT_EQ(restUsage(), 3);
    monitor->stop();
    EXPECT_FALSE(monitor->isRunning());
    EXPECT_EQ(restUsage(), 0);
    EXPECT_EQ(microUsage(), 0);

    // Usage added while stopped is cleared by a second stop as well.
    countUsage(2);
    monitor->stop();  // stopped already: warns and still clears
    EXPECT_EQ(restUsage(), 0);

    EXPECT_EQ(timerLines(log), (std::vector<std::string>{
                                   "DEBUG startTimer",
                                   "DEBUG startTimer",
                                   "WARN startTimer: timer != null",
                                   "DEBUG stopTimer",
                                   "DEBUG stopTimer",
                                   "DEBUG stopTimer",
                                   "WARN stopTimer: timer == null",
                               }));
}

// A 10000 ms gap is an ordinary run; 10001 ms counts as a suspension. Traced from 5 counted
// seconds: an ordinary run adds 1 for 6, and a suspension clears the counts before the run adds
// its own second, giving 1, or 0 without input. Three on-time runs give 8, and a suspension then
// two runs give 3. Setting the clock back an hour is no suspension, but a later 10001 ms gap from
// the new time is.
TEST_F(MonitorTest, SuspensionOnlyAfterAGapOfMoreThanTenSeconds) {
    const struct {
        const char* name;
        std::vector<std::int64_t> gaps;  // clock moves before each run
        bool input;
        int suspensions;
        int restUsage;  // 5 seconds counted before the runs
    } table[] = {
        {"exactly 10000 ms", {10000}, true, 0, 6},
        {"10001 ms", {10001}, true, 1, 1},
        {"10001 ms without input", {10001}, false, 1, 0},
        {"thirty minutes asleep", {30 * kMinute}, true, 1, 1},
        {"runs on time", {1000, 1000, 1000}, true, 0, 8},
        {"runs after a suspension", {10001, 1000, 1000}, true, 1, 3},
        {"clock set back an hour", {-60 * kMinute}, true, 0, 6},
        {"set back, then a gap from the new time", {-60 * kMinute, 10001}, true, 1, 1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        auto monitor = makeMonitor(clock);
        monitor->start();
        // Cleared after start so each row begins at zero whatever earlier rows left in the shared
        // coordinator.
        engine->coordinator.clearAll();
        countUsage(5);
        // The task is run by hand; timers is never advanced, so the monitor's own timer never
        // fires here.
        Monitor::MonitorTimerTask task(*monitor);
        test::LogCapture log;

        for (std::int64_t gap : row.gaps) {
            clock->advance(gap);
            if (row.input) {
                fake.desktop().input();
            }
            task.run();
        }

        EXPECT_EQ(restUsage(), row.restUsage);
        EXPECT_TRUE(monitor->isRunning());
        // A restart after a suspension stops and starts a live timer, so neither warning path is
        // taken.
        EXPECT_TRUE(log.messages("WARN").empty());
        std::vector<std::string> expected;
        // Each suspension logs the detection, then a stop and a start of the timer, in that order.
        for (int i = 0; i < row.suspensions; ++i) {
            expected.insert(expected.end(),
                            {"DEBUG Hibernation detected.", "DEBUG stopTimer", "DEBUG startTimer"});
        }
        EXPECT_EQ(timerLines(log), expected);
        monitor->stop();
    }
}

// The first run's refresh throws; run must log an ERROR carrying the exception's message and
// return. Usage still ends at 2, so the failing run's second was counted before the observer
// threw.
TEST_F(MonitorTest, FailingUpdateIsLoggedAndLaterRunsStillHappen) {
    // Never started: both runs are made by hand through the task.
    auto monitor = makeMonitor(clock);
    Monitor::MonitorTimerTask task(*monitor);
    test::LogCapture log;

    engine->ticks->fail = true;
    clock->advance(1000);
    fake.desktop().input();
    EXPECT_NO_THROW(task.run());
    engine->ticks->fail = false;
    clock->advance(1000);
    fake.desktop().input();
    task.run();

    EXPECT_EQ(restUsage(), 2);
    EXPECT_EQ(log.messages("ERROR"), (std::vector<std::string>{"update: failed [refresh failed]"}));
}

TEST_F(MonitorTest, StopReturnsWhileARunIsBlockedInAnObserver) {
    // System clock and timers so the run happens on a real "Timer-" thread; alwaysActive counts
    // every second as used without calls to input.
    fake.desktop().alwaysActive = true;
    engine->ticks->blockFirst = true;
    auto monitor = makeMonitor(lib::util::Clock::system(), lib::util::TimerSource::system());
    monitor->start();
    // Waits until the first run is held inside TickObserver.
    ASSERT_TRUE(engine->ticks->entered.wait());

    // Both the stopped state and the cleared counts must be in place while the run is still held.
    monitor->stop();  // must not wait for the blocked run
    EXPECT_FALSE(monitor->isRunning());
    EXPECT_FALSE(engine->ticks->finished.isOpen());
    // The run still holds a share of Engine through the coordinator pointer the monitor was given.
    monitor.reset();  // the run in progress outlives the monitor object safely

    engine->ticks->release.open();
    ASSERT_TRUE(engine->ticks->finished.wait());
    EXPECT_EQ(restUsage(), 0);  // the blocked run counted before stop cleared
}

// Holds the first refresh made on one chosen thread until released.
class ThreadBlocker final : public scheduler::UpdateObserver {
public:
    // Acts only on the thread recorded in thread, and only once: exchange sets done and returns
    // the old value, so every later call returns at once.
    void postUpdate() override {
        if (std::this_thread::get_id() != thread || done.exchange(true)) {
            return;
        }
        entered.open();
        release.wait();
    }
    std::atomic<std::thread::id> thread;
    std::atomic<bool> done{false};
    Gate entered, release;
};

// A run that finds a gap clears the coordinator and restarts the timer; here a stop or a start
// arrives while that run is held in the refresh of its clearAll. Afterwards the monitor must be in
// the state the caller's action asked for: stopped after stop, running after start.
TEST_F(MonitorTest, StartOrStopDuringASuspensionRestartIsKept) {
    const struct {
        const char* name;
        std::function<void(Monitor&)> action;
        bool running;
    } cases[] = {
        {"stop", [](Monitor& monitor) { monitor.stop(); }, false},
        {"start", [](Monitor& monitor) { monitor.start(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh blocker for each case, removed from the shared coordinator at the end so it
        // cannot hold a later case's runs.
        auto blocker = std::make_shared<ThreadBlocker>();
        engine->coordinator.addUpdateObserver(blocker);
        auto monitor = makeMonitor(clock);
        monitor->start();
        Monitor::MonitorTimerTask task(*monitor);
        // One millisecond past the 10000 ms that still counts as an ordinary run.
        clock->advance(10001);

        std::thread run([&] {
            // Set on the run thread itself, before run, so that only this thread's refresh is
            // held.
            blocker->thread = std::this_thread::get_id();
            task.run();  // finds the gap; its clearAll is held in the blocker
        });
        ASSERT_TRUE(blocker->entered.wait());
        c.action(*monitor);
        blocker->release.open();
        run.join();

        EXPECT_EQ(monitor->isRunning(), c.running);
        monitor.reset();
        engine->coordinator.removeUpdateObserver(blocker.get());
    }
}

// The simulated source is also the clock, so wall time and timer time agree. Started at
// 12:00:00.300, the first run is due at 12:00:01.000: 699 ms later nothing has run, one more ms
// brings the first second, and 2000 ms more give 3 for both kinds.
TEST_F(MonitorTest, RunsOnWholeSecondsAndPauseClearsUntilResume) {
    fake.desktop().alwaysActive = true;
    timers->advance(300);  // 12:00:00.300
    auto monitor = makeMonitor(timers);
    monitor->start();
    timers->advance(699);
    EXPECT_EQ(restUsage(), 0);
    timers->advance(1);  // 12:00:01.000
    EXPECT_EQ(restUsage(), 1);
    timers->advance(2000);
    EXPECT_EQ(restUsage(), 3);
    EXPECT_EQ(microUsage(), 3);

    monitor->stop();  // Pause
    EXPECT_FALSE(monitor->isRunning());
    // stop cancels the timer, so none is left and further time adds nothing.
    EXPECT_EQ(timers->liveTimers(), 0);
    timers->advance(5000);
    EXPECT_EQ(restUsage(), 0);
    EXPECT_EQ(microUsage(), 0);

    // Resumed at 08.400, the first run falls at 09.000 after 600 ms; 59 more runs in 59 s bring
    // usage to 60.
    timers->advance(400);  // 12:00:08.400
    monitor->start();      // Resume
    timers->advance(600);
    EXPECT_EQ(restUsage(), 1);
    timers->advance(59'000);
    EXPECT_EQ(restUsage(), 60);
    // Destroying the monitor cancels its timer, so later time leaves usage at 60.
    monitor.reset();
    EXPECT_EQ(timers->liveTimers(), 0);
    timers->advance(5000);
    EXPECT_EQ(restUsage(), 60);
}

TEST_F(MonitorTest, ASuspensionFoundByARunRestartsTheTimerAndClearsTheCounts) {
    fake.desktop().alwaysActive = true;
    auto monitor = makeMonitor(timers);
    monitor->start();
    timers->advance(5000);
    ASSERT_EQ(restUsage(), 5);
    test::LogCapture log;

    // jumpClock moves wall time without firing any timer, as a sleep would, so the next run
    // measures the whole gap.
    timers->jumpClock(30 * kMinute);  // asleep: no run falls due meanwhile
    timers->advance(1000);            // the run finds the gap
    EXPECT_EQ(timerLines(log), (std::vector<std::string>{"DEBUG Hibernation detected.",
                                                         "DEBUG stopTimer", "DEBUG startTimer"}));
    EXPECT_EQ(restUsage(), 1);  // cleared, then the run's own second
    EXPECT_TRUE(monitor->isRunning());
    EXPECT_EQ(timers->liveTimers(), 1);

    // Three more seconds take usage from 1 to 4, and no new timer lines appear, so only the
    // restarted timer is firing.
    timers->advance(3000);  // only the new timer counts
    EXPECT_EQ(restUsage(), 4);
    EXPECT_EQ(timerLines(log).size(), 3u);
    monitor->stop();
}

}  // namespace
}  // namespace dunmerrow::maravane::model
