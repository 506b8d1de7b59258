#pragma once

#include <mutex>

namespace dunmerrow::lib::util {

class TimerInterface;

// A task that a timer runs once or repeatedly. A task may be scheduled only once.
class TimerTask {
public:
    virtual ~TimerTask() = default;
    TimerTask(const TimerTask&) = delete;
    TimerTask& operator=(const TimerTask&) = delete;

    // The task's work; runs on the timer's thread.
    virtual void run() = 0;

    // Stops further runs of this task; a run in progress completes. Returns true when this
    // prevented at least one scheduled run (a pending one-shot task or any repeating task).
    bool cancel();

    bool isCancelled() const;

protected:
    TimerTask() = default;

private:
    friend class TimerInterface;

    enum class State { VIRGIN, SCHEDULED, EXECUTED, CANCELLED };

    mutable std::mutex mutex_;
    State state_ = State::VIRGIN;
};

}  // namespace dunmerrow::lib::util
