#include "lib/util/Timer.h"

#include <log4cplus/thread/threads.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "lib/util/ClassLogger.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IllegalStateError.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::util {
namespace {

constexpr auto& logger = cachedClassLogger<"com.dunmerrow.lib.util.Timer">;

std::string nextThreadName() {
    static std::atomic<unsigned> counter{0};
    return "Timer-" + std::to_string(counter.fetch_add(1));
}

void runGuarded(TimerTask& task) {
    try {
        task.run();
    } catch (const std::exception& e) {
        LOG4CPLUS_ERROR(logger(), "run: exception [" << e.what() << "]");
    } catch (...) {
        LOG4CPLUS_ERROR(logger(), "run: exception [unknown]");
    }
}

// Timer threads at process exit. Exit tears the logging library down while timer threads may
// still be running, and a thread that has logged (or only named itself for logging) runs the
// library's per-thread cleanup as it ends, which then touches freed state. So once exit has
// begun no timer thread ends or starts a run: it parks until the process is gone. Ending
// threads hand their own handle over, each joining the one that ended before it, and the exit
// handler joins the last: every thread that ended before exit has ended completely before the
// handler returns. The handler is registered with the first timer, after the logging library
// set itself up, so it runs before that library is torn down.
class ExitGuard {
public:
    static ExitGuard& instance() {
        // Never destroyed: timer threads may use it until the process is gone.
        static ExitGuard* const guard = [] {
            auto* created = new ExitGuard;
            std::atexit([] { instance().processExiting(); });
            return created;
        }();
        return *guard;
    }

    // Calls fn, during which exit does not begin; parks the calling thread instead when exit
    // has begun.
    template <typename Fn>
    void unlessExiting(Fn&& fn) {
        std::unique_lock lock(mutex_);
        if (exiting_) {
            lock.unlock();
            park();
        }
        fn();
    }

    // Called by a timer thread with its own handle as the last thing before it ends.
    void ending(std::thread self) {
        std::unique_lock lock(mutex_);
        if (exiting_) {
            lock.unlock();
            self.detach();
            park();
        }
        std::thread previous = std::exchange(lastEnded_, std::move(self));
        lock.unlock();
        if (previous.joinable()) {
            previous.join();
        }
    }

private:
    ExitGuard() = default;

    void processExiting() {
        std::thread last;
        {
            std::lock_guard lock(mutex_);
            exiting_ = true;
            last = std::move(lastEnded_);
        }
        if (last.joinable()) {
            last.join();
        }
    }

    [[noreturn]] static void park() {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::hours(1));
        }
    }

    std::mutex mutex_;
    bool exiting_ = false;
    std::thread lastEnded_;
};

}  // namespace

struct Timer::State {
    struct Entry {
        SteadyTime due;
        std::uint64_t sequence;  // keeps tasks due at the same time in scheduling order
        std::shared_ptr<TimerTask> task;
        std::int64_t periodMs;  // 0 for a one-shot task
    };
    // Heap order: the earliest entry at the front.
    static bool later(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
    }

    const std::string name = nextThreadName();
    std::mutex mutex;
    std::condition_variable wakeUp;
    bool cancelled = false;
    std::uint64_t nextSequence = 0;
    std::vector<Entry> queue;
    std::thread thread;  // this timer's thread; taken by the thread itself when it ends

    void push(Entry entry) {
        queue.push_back(std::move(entry));
        std::push_heap(queue.begin(), queue.end(), later);
    }
    Entry pop() {
        std::pop_heap(queue.begin(), queue.end(), later);
        Entry entry = std::move(queue.back());
        queue.pop_back();
        return entry;
    }
};

Timer::Timer() : state_(std::make_shared<State>()) {
    ExitGuard::instance();  // registers the exit handler before the first timer thread starts
    std::lock_guard lock(state_->mutex);
    state_->thread = std::thread(loop, state_);
}

Timer::~Timer() {
    cancel();
}

const std::string& Timer::name() const {
    return state_->name;
}

void Timer::schedule(std::shared_ptr<TimerTask> task, std::int64_t delayMs) {
    if (delayMs < 0) {
        throw IllegalArgumentError("Negative delay.");
    }
    enqueue(std::move(task), std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs),
            0);
}

void Timer::schedule(std::shared_ptr<TimerTask> task, WallTime time) {
    enqueue(std::move(task), std::max(toSteady(time), std::chrono::steady_clock::now()), 0);
}

void Timer::scheduleAtFixedRate(std::shared_ptr<TimerTask> task, std::int64_t delayMs,
                                std::int64_t periodMs) {
    if (delayMs < 0) {
        throw IllegalArgumentError("Negative delay.");
    }
    if (periodMs <= 0) {
        throw IllegalArgumentError("Non-positive period.");
    }
    enqueue(std::move(task), std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs),
            periodMs);
}

void Timer::scheduleAtFixedRate(std::shared_ptr<TimerTask> task, WallTime firstTime,
                                std::int64_t periodMs) {
    if (periodMs <= 0) {
        throw IllegalArgumentError("Non-positive period.");
    }
    enqueue(std::move(task), toSteady(firstTime), periodMs);
}

Timer::SteadyTime Timer::toSteady(WallTime time) {
    const auto untilThen = time - std::chrono::system_clock::now();
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(untilThen);
}

void Timer::enqueue(std::shared_ptr<TimerTask> task, SteadyTime first, std::int64_t periodMs) {
    if (!task) {
        throw NullPointerError("task");
    }
    std::lock_guard lock(state_->mutex);
    if (state_->cancelled) {
        throw IllegalStateError("Timer already cancelled.");
    }
    claim(*task);
    state_->push({first, state_->nextSequence++, std::move(task), periodMs});
    state_->wakeUp.notify_all();
}

void Timer::cancel() {
    std::vector<State::Entry> dropped;
    {
        std::lock_guard lock(state_->mutex);
        state_->cancelled = true;
        dropped.swap(state_->queue);
        state_->wakeUp.notify_all();
    }
    // The dropped tasks are released here, outside the lock.
}

void Timer::loop(std::shared_ptr<State> state) {
    pthread_setname_np(pthread_self(), state->name.c_str());
    // The logging library learns the name just before the first run: a timer cancelled before
    // its thread got going (as at process exit) must not touch process-wide state at all.
    bool loggingNamed = false;

    std::unique_lock lock(state->mutex);
    while (!state->cancelled) {
        if (state->queue.empty()) {
            state->wakeUp.wait(lock);
            continue;
        }
        const State::Entry& next = state->queue.front();
        if (next.task->isCancelled()) {
            State::Entry stale = state->pop();
            lock.unlock();
            stale.task.reset();
            lock.lock();
            continue;
        }
        if (const SteadyTime due = next.due; due > std::chrono::steady_clock::now()) {
            // A copy: the queue may change while waiting.
            state->wakeUp.wait_until(lock, due);
            continue;
        }
        State::Entry entry = state->pop();
        std::shared_ptr<TimerTask> task = entry.task;
        const bool runNow = beginRun(*task, entry.periodMs > 0);
        if (runNow && entry.periodMs > 0) {
            entry.due += std::chrono::milliseconds(entry.periodMs);
            state->push(std::move(entry));
        }
        lock.unlock();
        if (runNow) {
            ExitGuard::instance().unlessExiting([&] {
                if (!loggingNamed) {
                    log4cplus::thread::setCurrentThreadName(
                        LOG4CPLUS_STRING_TO_TSTRING(state->name));
                    loggingNamed = true;
                }
            });
            runGuarded(*task);
        }
        // Tasks are released outside the lock: their destructors may use this timer.
        task.reset();
        entry.task.reset();
        lock.lock();
    }
    std::vector<State::Entry> dropped;
    dropped.swap(state->queue);
    std::thread self = std::move(state->thread);
    lock.unlock();
    dropped.clear();
    ExitGuard::instance().ending(std::move(self));
}

}  // namespace dunmerrow::lib::util
