#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "lib/util/TimerInterface.h"
#include "lib/util/TimerTask.h"

namespace dunmerrow::lib::util {

// A thread of its own that runs one-shot and fixed-rate tasks in order of their due time.
//
// - The thread is named "Timer-<n>" by a process-wide counter.
// - Fixed rate: run k is due at first + k * period; late runs are made up back to back.
// - cancel() never waits for a run in progress and may be called from any thread, including
//   from a task running on this timer. Destroying the Timer cancels it; the thread keeps
//   only shared state, so a run in progress may outlive the Timer object safely.
// - Once the process has begun to exit, a timer thread neither starts a run nor ends: it waits
//   for the process to go, so that it never runs thread-exit cleanup of libraries being torn
//   down. A thread that ended before exit began has ended completely when exit handlers run.
// - An exception escaping a task is logged at error level; the timer keeps running.
// - The schedule follows the steady clock; a wall-clock first time is converted when the
//   task is scheduled.
class Timer final : public TimerInterface {
public:
    using WallTime = std::chrono::system_clock::time_point;

    Timer();
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Runs the task once after delayMs (>= 0).
    void schedule(std::shared_ptr<TimerTask> task, std::int64_t delayMs) override;
    // Runs the task once at the wall-clock time, at once when it has passed.
    void schedule(std::shared_ptr<TimerTask> task, WallTime time);
    // Runs the task every periodMs (> 0), first after delayMs (>= 0).
    void scheduleAtFixedRate(std::shared_ptr<TimerTask> task, std::int64_t delayMs,
                             std::int64_t periodMs) override;
    // Runs the task every periodMs, first at the wall-clock time; runs already missed at
    // scheduling are made up at once.
    void scheduleAtFixedRate(std::shared_ptr<TimerTask> task, WallTime firstTime,
                             std::int64_t periodMs);

    // Discards every scheduled task and ends the thread once a run in progress returns.
    // Returns at once; calling it again does nothing.
    void cancel() override;

    // The thread's name, "Timer-<n>".
    const std::string& name() const override;

private:
    struct State;
    using SteadyTime = std::chrono::steady_clock::time_point;

    void enqueue(std::shared_ptr<TimerTask> task, SteadyTime first, std::int64_t periodMs);
    static SteadyTime toSteady(WallTime time);
    static void loop(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

}  // namespace dunmerrow::lib::util
