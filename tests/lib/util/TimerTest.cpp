#include "lib/util/Timer.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IllegalStateError.h"
#include "support/Gate.h"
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
using test::Gate;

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

// What the tasks of one test record and wait on. Tasks hold it by shared_ptr: a cancelled
// timer does not wait for its last run, which may therefore outlive the test's stack frame.
struct Probe {
    Events events;
    Gate started, release, finished;
};

std::shared_ptr<Probe> probe() {
    return std::make_shared<Probe>();
}

std::string currentThreadName() {
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

TEST(TimerTest, OneShotTasksRunInDueOrderOnTheNamedThread) {
    auto p = probe();
    Timer timer;
    timer.schedule(task([p] { p->events.add("c@" + currentThreadName()); }), 60);
    timer.schedule(task([p] { p->events.add("a@" + currentThreadName()); }), 0);
    timer.schedule(task([p] { p->events.add("b@" + currentThreadName()); }),
                   std::chrono::system_clock::now() + 30ms);
    ASSERT_TRUE(p->events.waitForCount(3));
    const std::string at = "@" + timer.name();
    EXPECT_EQ(p->events.all(), (std::vector<std::string>{"a" + at, "b" + at, "c" + at}));
    EXPECT_EQ(timer.name().rfind("Timer-", 0), 0u);
    Timer other;
    EXPECT_NE(other.name(), timer.name());
}

TEST(TimerTest, FixedRateMakesUpMissedRunsAtOnce) {
    // First run 150 s ago with a period of 60 s: the runs due at -150 s, -90 s and -30 s are
    // all made up now, back to back; the next one is not due for another 30 s.
    auto p = probe();
    Timer timer;
    timer.scheduleAtFixedRate(task([p] { p->events.add("run"); }),
                              std::chrono::system_clock::now() - 150s, 60'000);
    ASSERT_TRUE(p->events.waitForCount(3));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(p->events.count(), 3u);
}

TEST(TimerTest, TaskCancelStopsOnlyThatTask) {
    auto p = probe();
    Timer timer;
    auto pending = task([p] { p->events.add("pending"); });
    auto repeating = task([p] {
        p->events.add("repeating");
        p->started.open();
    });
    auto oneShot = task([p] {
        p->events.add("oneShot");
        p->finished.open();
    });
    timer.schedule(pending, 60'000);
    timer.scheduleAtFixedRate(repeating, 0, 10);
    timer.schedule(oneShot, 0);
    ASSERT_TRUE(p->started.wait());
    ASSERT_TRUE(p->finished.wait());

    EXPECT_TRUE(pending->cancel());    // a one-shot run was still to come
    EXPECT_TRUE(repeating->cancel());  // repeating tasks always have runs to come
    EXPECT_FALSE(oneShot->cancel());   // already executed
    EXPECT_FALSE(pending->cancel());   // already cancelled

    // The timer goes on with other tasks; once this one ran, no cancelled run is left.
    timer.schedule(task([p] { p->release.open(); }), 0);
    ASSERT_TRUE(p->release.wait());
    const auto seen = p->events.count();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(p->events.count(), seen);
    for (const auto& event : p->events.all()) {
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
    auto p = probe();
    auto timer = std::make_unique<Timer>();
    timer->scheduleAtFixedRate(task([p] {
                                   p->events.add("run");
                                   p->started.open();
                                   p->release.wait();
                                   p->finished.open();
                               }),
                               0, 5);
    ASSERT_TRUE(p->started.wait());

    // Returns while the run is still blocked; then the timer object goes away altogether.
    timer->cancel();
    timer.reset();

    p->release.open();
    ASSERT_TRUE(p->finished.wait());
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(p->events.count(), 1u);  // no run after the cancelled one
}

TEST(TimerTest, TaskCanCancelItsOwnTimerAndStartAnother) {
    // The run that replaces the timer keeps both timers in the probe-owned slots.
    struct Timers {
        std::shared_ptr<Timer> first = std::make_shared<Timer>();
        std::shared_ptr<Timer> second;
    };
    auto p = probe();
    auto timers = std::make_shared<Timers>();
    const std::string firstName = timers->first->name();
    timers->first->scheduleAtFixedRate(
        task([p, t = std::weak_ptr<Timers>(timers)] {
            p->events.add("first@" + currentThreadName());
            auto timers = t.lock();
            if (timers && p->events.count() == 2) {
                timers->first->cancel();
                timers->second = std::make_shared<Timer>();
                timers->second->schedule(task([p] {
                                             p->events.add("second@" + currentThreadName());
                                             p->finished.open();
                                         }),
                                         0);
            }
        }),
        0, 5);
    ASSERT_TRUE(p->finished.wait());
    std::this_thread::sleep_for(50ms);
    const std::string one = "first@" + firstName;
    EXPECT_EQ(p->events.all(),
              (std::vector<std::string>{one, one, "second@" + timers->second->name()}));
}

TEST(TimerTest, FailingRunIsLoggedAndLaterRunsStillHappen) {
    dunmerrow::test::LogCapture log;
    auto p = probe();
    Timer timer;
    timer.scheduleAtFixedRate(task([p] {
                                  p->events.add("run");
                                  switch (p->events.count()) {
                                      case 1:
                                          throw std::runtime_error("update failed");
                                      case 2:
                                          throw 42;
                                      case 3:
                                          p->finished.open();
                                          break;
                                      default:
                                          break;
                                  }
                              }),
                              0, 5);
    ASSERT_TRUE(p->finished.wait());
    timer.cancel();
    const auto errors = log.messages("ERROR");
    EXPECT_EQ(errors, (std::vector<std::string>{"run: exception [update failed]",
                                                "run: exception [unknown]"}));
}

// What the exit scenario below shares with its exit handler; never destroyed.
struct ExitProbe {
    Gate started, release;
    std::promise<void> threadEnded;
};
ExitProbe* exitProbe = nullptr;

// Marks the end of the thread that passed its declaration.
struct ThreadEndMark {
    ~ThreadEndMark() { exitProbe->threadEnded.set_value(); }
};

// Registered before the first timer of its process, so it runs after the timers' own exit
// handler: the timer thread may finish its run now, and must not end.
void releaseRunDuringExit() {
    exitProbe->release.open();
    if (exitProbe->threadEnded.get_future().wait_for(1s) == std::future_status::ready) {
        std::fputs("a timer thread ended during exit\n", stderr);
        _exit(3);
    }
}

TEST(TimerTest, ThreadNeverEndsOnceProcessExitHasBegun) {
    // A thread ending during exit runs the logging library's per-thread cleanup while that
    // library is being torn down. Here a cancelled timer's run returns only during exit.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            exitProbe = new ExitProbe;
            std::atexit(releaseRunDuringExit);
            auto* timer = new Timer;
            timer->scheduleAtFixedRate(task([] {
                                           thread_local ThreadEndMark mark;
                                           exitProbe->started.open();
                                           exitProbe->release.wait();
                                       }),
                                       0, 5);
            if (!exitProbe->started.wait()) {
                _exit(2);
            }
            delete timer;
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace dunmerrow::lib::util
