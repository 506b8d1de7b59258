#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lib/util/TimerTask.h"

namespace dunmerrow::lib::util {

// A timer as its users see it: one-shot and fixed-rate tasks in order of their due time, each
// task scheduled once. Destroying a timer cancels it; cancel() never waits for a run in
// progress and may be called from a task of this timer.
class TimerInterface {
public:
    virtual ~TimerInterface() = default;

    // Runs the task once after delayMs (>= 0).
    virtual void schedule(std::shared_ptr<TimerTask> task, std::int64_t delayMs) = 0;
    // Runs the task every periodMs (> 0), first after delayMs (>= 0); late runs are made up.
    virtual void scheduleAtFixedRate(std::shared_ptr<TimerTask> task, std::int64_t delayMs,
                                     std::int64_t periodMs) = 0;
    // Discards every scheduled task; calling it again does nothing.
    virtual void cancel() = 0;
    virtual const std::string& name() const = 0;

protected:
    // Marks a task as scheduled; IllegalStateError when it was scheduled or cancelled before.
    static void claim(TimerTask& task);
    // Called just before a run: false when the task was cancelled. A one-shot task counts as
    // executed from here on.
    static bool beginRun(TimerTask& task, bool repeating);
};

}  // namespace dunmerrow::lib::util
