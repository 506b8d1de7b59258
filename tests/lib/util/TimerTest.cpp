#include "lib/util/Timer.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IllegalStateError.h"
#include "support/MemoryAppender.h"

namespace dunmerrow::lib::util {
namespace {

using namespace std::chrono_literals;

// Generous bound for waiting on another thread; only reached when the behaviour is broken.
constexpr auto kPatience = 10s;

// Thread-safe event record that a test can wait on.
class Events {
public:
    void add(const std::string& event) {
        std::lock_guard lock(mutex_);
        events_.push_back(event);
        changed_.notify_all();
    }
    bool waitForCount(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kPatience, [&] { return events_.size() >= count; });
    }
    std::vector<std::string> all() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::size_t count() const { return all().size(); }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> events_;
};

// A one-way gate: wait() blocks until open().
class Gate {
public:
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    bool wait() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kPatience, [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

class FnTask : public TimerTask {
public:
    explicit FnTask(std::function<void()> fn) : fn_(std::move(fn)) {}
    void run() override { fn_(); }

private:
    std::function<void()> fn_;
};

std::shared_ptr<FnTask> task(std::function<void()> fn) {
    return std::make_shared<FnTask>(std::move(fn));
}

std::string currentThreadName() {
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

TEST(TimerTest, OneShotTasksRunInDueOrderOnTheNamedThread) {
    Events events;
    Timer timer;
    timer.schedule(task([&] { events.add("c@" + currentThreadName()); }), 60);
    timer.schedule(task([&] { events.add("a@" + currentThreadName()); }), 0);
    timer.schedule(task([&] { events.add("b@" + currentThreadName()); }),
                   std::chrono::system_clock::now() + 30ms);
    ASSERT_TRUE(events.waitForCount(3));
    const std::string at = "@" + timer.name();
    EXPECT_EQ(events.all(), (std::vector<std::string>{"a" + at, "b" + at, "c" + at}));
    EXPECT_EQ(timer.name().rfind("Timer-", 0), 0u);
    Timer other;
    EXPECT_NE(other.name(), timer.name());
}

TEST(TimerTest, FixedRateMakesUpMissedRunsAtOnce) {
    // First run 150 s ago with a period of 60 s: the runs due at -150 s, -90 s and -30 s are
    // all made up now, back to back; the next one is not due for another 30 s.
    Events events;
    Timer timer;
    timer.scheduleAtFixedRate(task([&] { events.add("run"); }),
                              std::chrono::system_clock::now() - 150s, 60'000);
    ASSERT_TRUE(events.waitForCount(3));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(events.count(), 3u);
}

TEST(TimerTest, TaskCancelStopsOnlyThatTask) {
    Events events;
    Gate repeated, oneShotRan;
    Timer timer;
    auto pending = task([&] { events.add("pending"); });
    auto repeating = task([&] {
        events.add("repeating");
        repeated.open();
    });
    auto oneShot = task([&] {
        events.add("oneShot");
        oneShotRan.open();
    });
    timer.schedule(pending, 60'000);
    timer.scheduleAtFixedRate(repeating, 0, 10);
    timer.schedule(oneShot, 0);
    ASSERT_TRUE(repeated.wait());
    ASSERT_TRUE(oneShotRan.wait());

    EXPECT_TRUE(pending->cancel());    // a one-shot run was still to come
    EXPECT_TRUE(repeating->cancel());  // repeating tasks always have runs to come
    EXPECT_FALSE(oneShot->cancel());   // already executed
    EXPECT_FALSE(pending->cancel());   // already cancelled

    // The timer goes on with other tasks; once this one ran, no cancelled run is left.
    Gate ran;
    timer.schedule(task([&] { ran.open(); }), 0);
    ASSERT_TRUE(ran.wait());
    const auto seen = events.count();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(events.count(), seen);
    for (const auto& event : events.all()) {
        EXPECT_NE(event, "pending");
    }
}

TEST(TimerTest, RejectsInvalidScheduling) {
    Timer timer;
    auto used = task([] {});
    timer.schedule(used, 60'000);
    auto cancelled = task([] {});
    cancelled->cancel();

    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"negative delay", [&] { timer.schedule(task([] {}), -1); }},
        {"negative first delay", [&] { timer.scheduleAtFixedRate(task([] {}), -1, 10); }},
        {"zero period", [&] { timer.scheduleAtFixedRate(task([] {}), 0, 0); }},
        {"negative period",
         [&] { timer.scheduleAtFixedRate(task([] {}), std::chrono::system_clock::now(), -5); }},
    };
    for (const auto& [label, call] : cases) {
        SCOPED_TRACE(label);
        EXPECT_THROW(call(), IllegalArgumentError);
    }
    EXPECT_THROW(timer.schedule(used, 0), IllegalStateError);
    EXPECT_THROW(timer.schedule(cancelled, 0), IllegalStateError);

    timer.cancel();
    timer.cancel();  // a second cancel does nothing
    try {
        timer.schedule(task([] {}), 0);
        FAIL() << "scheduling on a cancelled timer must fail";
    } catch (const IllegalStateError& e) {
        EXPECT_STREQ(e.what(), "Timer already cancelled.");
    }
}

TEST(TimerTest, CancelNeverWaitsForRunInProgress) {
    Gate started, release, finished;
    Events events;
    auto timer = std::make_unique<Timer>();
    timer->scheduleAtFixedRate(task([&] {
                                   events.add("run");
                                   started.open();
                                   release.wait();
                                   finished.open();
                               }),
                               0, 5);
    ASSERT_TRUE(started.wait());

    // Returns while the run is still blocked; then the timer object goes away altogether.
    timer->cancel();
    timer.reset();

    release.open();
    ASSERT_TRUE(finished.wait());
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(events.count(), 1u);  // no run after the cancelled one
}

TEST(TimerTest, TaskCanCancelItsOwnTimerAndStartAnother) {
    Events events;
    Gate replacementRan;
    auto first = std::make_shared<Timer>();
    std::shared_ptr<Timer> second;
    first->scheduleAtFixedRate(task([&] {
                                   events.add("first@" + currentThreadName());
                                   if (events.count() == 2) {
                                       first->cancel();
                                       second = std::make_shared<Timer>();
                                       second->schedule(
                                           task([&] {
                                               events.add("second@" + currentThreadName());
                                               replacementRan.open();
                                           }),
                                           0);
                                   }
                               }),
                               0, 5);
    ASSERT_TRUE(replacementRan.wait());
    std::this_thread::sleep_for(50ms);
    const std::string one = "first@" + first->name();
    EXPECT_EQ(events.all(), (std::vector<std::string>{one, one, "second@" + second->name()}));
}

TEST(TimerTest, FailingRunIsLoggedAndLaterRunsStillHappen) {
    dunmerrow::test::LogCapture log;
    Events events;
    Timer timer;
    timer.scheduleAtFixedRate(task([&] {
                                  events.add("run");
                                  switch (events.count()) {
                                      case 1:
                                          throw std::runtime_error("update failed");
                                      case 2:
                                          throw 42;
                                      default:
                                          break;
                                  }
                              }),
                              0, 5);
    ASSERT_TRUE(events.waitForCount(3));
    timer.cancel();
    const auto errors = log.messages("ERROR");
    ASSERT_GE(errors.size(), 2u);
    EXPECT_EQ(errors[0], "run: exception [update failed]");
    EXPECT_EQ(errors[1], "run: exception [unknown]");
}

}  // namespace
}  // namespace dunmerrow::lib::util
