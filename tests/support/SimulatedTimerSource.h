#pragma once

#include <cstdint>
#include <memory>

#include "lib/util/Clock.h"
#include "lib/util/TimerInterface.h"
#include "lib/util/TimerSource.h"

namespace dunmerrow::test {

// Timers on simulated time, and the matching wall clock. Tasks run only inside advance(), on
// the calling thread, in order of due time and then of scheduling; fixed-rate tasks run once
// per period passed. Each run sees the clock at its due time. An exception from a task
// reaches the caller of advance(). Timers are named "SimTimer-<n>".
class SimulatedTimerSource final : public lib::util::TimerSource, public lib::util::Clock {
public:
    explicit SimulatedTimerSource(std::int64_t startMillis = 0);
    ~SimulatedTimerSource() override;
    SimulatedTimerSource(const SimulatedTimerSource&) = delete;
    SimulatedTimerSource& operator=(const SimulatedTimerSource&) = delete;

    std::unique_ptr<lib::util::TimerInterface> newTimer() override;
    std::int64_t currentTimeMillis() const override;

    // Moves time on by millis (>= 0), running every task that falls due meanwhile, including
    // tasks scheduled by those runs.
    void advance(std::int64_t millis);
    // Moves the wall clock only, as a suspended machine sees it on waking: no task falls due.
    void jumpClock(std::int64_t millis);

    // Timers made and neither cancelled nor destroyed.
    int liveTimers() const;
    // Tasks waiting on live timers.
    int pendingTasks() const;

private:
    struct Shared;
    class SimulatedTimer;

    std::shared_ptr<Shared> shared_;
};

}  // namespace dunmerrow::test
