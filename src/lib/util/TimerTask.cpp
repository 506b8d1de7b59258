#include "lib/util/TimerTask.h"

namespace dunmerrow::lib::util {

bool TimerTask::cancel() {
    std::lock_guard lock(mutex_);
    const bool prevented = state_ == State::SCHEDULED;
    state_ = State::CANCELLED;
    return prevented;
}

bool TimerTask::isCancelled() const {
    std::lock_guard lock(mutex_);
    return state_ == State::CANCELLED;
}

}  // namespace dunmerrow::lib::util
