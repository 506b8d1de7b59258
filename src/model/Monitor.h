#pragma once

#include <cstdint>
#include <memory>

#include "lib/util/Clock.h"
#include "lib/util/TimerSource.h"
#include "lib/util/TimerTask.h"
#include "lib/win32/Win32Interface.h"
#include "model/scheduler/CoordinatorInterface.h"
#include "model/scheduler/MonitorInterface.h"

namespace dunmerrow::maravane::model {

// The engine's clock: while running, a timer thread passes one second of usage, with whether
// keyboard or mouse input happened, to the coordinator on each whole second of the wall
// clock. A gap of more than HIBERNATE_THRESHOLD_MILLIS between two runs is taken as a
// suspension of the machine: the timer is restarted and both schedulers are cleared.
//
// start and stop are called on the UI thread, runs happen on the timer thread. Stopping never
// waits for a run in progress, so one more update may reach the coordinator after stop.
class Monitor final : public scheduler::MonitorInterface {
    struct Core;

public:
    static constexpr std::int64_t HIBERNATE_THRESHOLD_MILLIS = 10000;
    static constexpr int TIMER_INTERVAL_MILLIS = 1000;
    static constexpr int TIMER_INTERVAL_SECONDS = 1;

    // One run of the monitor's timer.
    class MonitorTimerTask final : public lib::util::TimerTask {
    public:
        explicit MonitorTimerTask(const Monitor& monitor);
        void run() override;

    private:
        friend class Monitor;
        MonitorTimerTask(const std::shared_ptr<Core>& core, std::uint64_t generation);

        const std::weak_ptr<Core> monitor_;
        // The timer this task was made for; a run of an outdated timer restarts nothing.
        const std::uint64_t generation_;
        // Wall-clock time of the previous run in milliseconds.
        std::int64_t prevSeconds_;
    };

    // A run still in progress after stop or destruction keeps the coordinator alive. The
    // constructor makes the first last-input reading of the facade. Each start takes a new
    // timer from the source.
    Monitor(std::shared_ptr<lib::win32::Win32Interface> winInterface,
            std::shared_ptr<scheduler::CoordinatorInterface> coordinator,
            std::shared_ptr<const lib::util::Clock> clock = lib::util::Clock::system(),
            std::shared_ptr<lib::util::TimerSource> timers = lib::util::TimerSource::system());
    // Cancels the timer without waiting for a run in progress.
    ~Monitor() override;
    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;

    bool isRunning() const override;
    void start() override;
    void stop() override;

    // The wall-clock time of the first run for a start at nowMillis: the next whole second.
    static std::int64_t firstRunMillis(std::int64_t nowMillis);

private:
    const std::shared_ptr<Core> core_;
};

}  // namespace dunmerrow::maravane::model
