/*
 * Each task's life cycle is one state guarded by its mutex: TimerInterface::claim moves a new task
 * to SCHEDULED only once, beginRun lets a run go ahead unless the task is cancelled, and cancel
 * moves the task to CANCELLED from any state.
 */
#include "lib/util/TimerTask.h"

#include "lib/util/IllegalStateError.h"
#include "lib/util/TimerInterface.h"

namespace dunmerrow::lib::util {

bool TimerTask::cancel() {
    std::lock_guard lock(mutex_);
    // A repeating task stays SCHEDULED through its runs, so cancelling it always returns true,
    // while an executed one-shot returns false.
    const bool prevented = state_ == State::SCHEDULED;
    state_ = State::CANCELLED;
    return prevented;
}

bool TimerTask::isCancelled() const {
    std::lock_guard lock(mutex_);
    return state_ == State::CANCELLED;
}

void TimerInterface::claim(TimerTask& task) {
    std::lock_guard lock(task.mutex_);
    if (task.state_ != TimerTask::State::VIRGIN) {
        throw IllegalStateError("Task already scheduled or cancelled");
    }
    task.state_ = TimerTask::State::SCHEDULED;
}

bool TimerInterface::beginRun(TimerTask& task, bool repeating) {
    std::lock_guard lock(task.mutex_);
    if (task.state_ == TimerTask::State::CANCELLED) {
        return false;
    }
    if (!repeating) {
        task.state_ = TimerTask::State::EXECUTED;
    }
    return true;
}

}  // namespace dunmerrow::lib::util
