/*
 * Replaces real timers with a simulated clock that moves only when advance() is called. Every
 * timer made by newTimer() shares one Shared block: a mutex, the elapsed time, a sequence counter
 * and a single queue of entries across all timers. Timers add entries; advance() takes them
 * earliest first, runs each with the lock released and puts periodic ones back one period later.
 * currentTimeMillis() adds the elapsed time to a wall offset, which jumpClock() can shift without
 * running anything.
 */
#include "support/SimulatedTimerSource.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IllegalStateError.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::test {

struct SimulatedTimerSource::Shared {
    struct TimerState {
        std::string name;
        // Shared by a timer and its queue entries, so cancel() can find its own entries.
        bool cancelled = false;
    };
    struct Entry {
        std::int64_t due;
        // Breaks ties between equal due times in scheduling order.
        std::uint64_t sequence;
        std::shared_ptr<lib::util::TimerTask> task;
        std::int64_t periodMs;  // 0 for a one-shot task
        std::shared_ptr<TimerState> timer;
    };

    mutable std::mutex mutex;
    std::int64_t elapsed = 0;
    std::int64_t wallOffset = 0;
    std::uint64_t nextSequence = 0;
    int nextTimer = 0;
    // Counts timers made and not yet cancelled; destroying a timer cancels it.
    int liveTimers = 0;
    std::vector<Entry> queue;
};

class SimulatedTimerSource::SimulatedTimer final : public lib::util::TimerInterface {
public:
    explicit SimulatedTimer(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {
        std::lock_guard lock(shared_->mutex);
        state_->name = "SimTimer-" + std::to_string(shared_->nextTimer++);
        ++shared_->liveTimers;
    }
    // Destroying a timer drops its pending entries.
    ~SimulatedTimer() override { cancel(); }

    void schedule(std::shared_ptr<lib::util::TimerTask> task, std::int64_t delayMs) override {
        enqueue(std::move(task), delayMs, 0);
    }
    void scheduleAtFixedRate(std::shared_ptr<lib::util::TimerTask> task, std::int64_t delayMs,
                             std::int64_t periodMs) override {
        if (periodMs <= 0) {
            throw lib::util::IllegalArgumentError("Non-positive period.");
        }
        enqueue(std::move(task), delayMs, periodMs);
    }
    void cancel() override {
        std::vector<Shared::Entry> dropped;
        {
            std::lock_guard lock(shared_->mutex);
            if (state_->cancelled) {
                return;
            }
            state_->cancelled = true;
            --shared_->liveTimers;
            // stable_partition keeps other timers' entries in their order and moves this timer's
            // entries to the end for removal.
            auto mine = std::stable_partition(
                shared_->queue.begin(), shared_->queue.end(),
                [&](const Shared::Entry& entry) { return entry.timer != state_; });
            std::move(mine, shared_->queue.end(), std::back_inserter(dropped));
            shared_->queue.erase(mine, shared_->queue.end());
        }
        // The dropped tasks are released outside the lock.
    }
    const std::string& name() const override { return state_->name; }

    static bool startRun(lib::util::TimerTask& task, bool repeating) {
        return beginRun(task, repeating);
    }

private:
    void enqueue(std::shared_ptr<lib::util::TimerTask> task, std::int64_t delayMs,
                 std::int64_t periodMs) {
        if (delayMs < 0) {
            throw lib::util::IllegalArgumentError("Negative delay.");
        }
        if (!task) {
            throw lib::util::NullPointerError("task");
        }
        std::lock_guard lock(shared_->mutex);
        if (state_->cancelled) {
            throw lib::util::IllegalStateError("Timer already cancelled.");
        }
        // claim runs under the lock, before the entry is queued.
        claim(*task);
        // due is relative to elapsed: at elapsed 40, a delay of 10 is due at 50.
        shared_->queue.push_back({shared_->elapsed + delayMs, shared_->nextSequence++,
                                  std::move(task), periodMs, state_});
    }

    const std::shared_ptr<Shared> shared_;
    const std::shared_ptr<Shared::TimerState> state_ = std::make_shared<Shared::TimerState>();
};

SimulatedTimerSource::SimulatedTimerSource(std::int64_t startMillis)
    : shared_(std::make_shared<Shared>()) {
    shared_->wallOffset = startMillis;
}

SimulatedTimerSource::~SimulatedTimerSource() = default;

std::unique_ptr<lib::util::TimerInterface> SimulatedTimerSource::newTimer() {
    return std::make_unique<SimulatedTimer>(shared_);
}

std::int64_t SimulatedTimerSource::currentTimeMillis() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->wallOffset + shared_->elapsed;
}

void SimulatedTimerSource::jumpClock(std::int64_t millis) {
    std::lock_guard lock(shared_->mutex);
    shared_->wallOffset += millis;
}

void SimulatedTimerSource::advance(std::int64_t millis) {
    if (millis < 0) {
        throw lib::util::IllegalArgumentError("Negative time step.");
    }
    std::unique_lock lock(shared_->mutex);
    const std::int64_t target = shared_->elapsed + millis;
    for (;;) {
        auto& queue = shared_->queue;
        const auto next = std::min_element(
            queue.begin(), queue.end(), [](const Shared::Entry& a, const Shared::Entry& b) {
                // Earliest due time first; equal due times run in scheduling order.
                return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
            });
        if (next == queue.end() || next->due > target) {
            break;
        }
        Shared::Entry entry = std::move(*next);
        queue.erase(next);
        // The clock moves to each task's due time before that task runs.
        shared_->elapsed = std::max(shared_->elapsed, entry.due);
        const bool repeating = entry.periodMs > 0;
        // When startRun returns false, the entry is removed without being run or requeued.
        const bool runNow = SimulatedTimer::startRun(*entry.task, repeating);
        std::shared_ptr<lib::util::TimerTask> task = entry.task;
        if (runNow && repeating) {
            entry.due += entry.periodMs;
            // Requeued before the task runs, one period after its previous due time rather than
            // after the current time.
            queue.push_back(std::move(entry));
        }
        // The lock is released while the task runs, so the task may schedule, cancel or read the
        // time without deadlock. Task references are dropped before relocking.
        lock.unlock();
        if (runNow) {
            task->run();
        }
        task.reset();
        entry.task.reset();
        lock.lock();
    }
    // Example: a task due at 5 with period 10, and advance(25) from 0, runs at 5, 15 and 25,
    // leaves its entry due at 35, and elapsed ends at 25.
    shared_->elapsed = target;
}

int SimulatedTimerSource::liveTimers() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->liveTimers;
}

int SimulatedTimerSource::pendingTasks() const {
    std::lock_guard lock(shared_->mutex);
    return static_cast<int>(
        std::count_if(shared_->queue.begin(), shared_->queue.end(),
                      [](const Shared::Entry& entry) { return !entry.task->isCancelled(); }));
}

}  // namespace dunmerrow::test
