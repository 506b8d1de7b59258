#include "model/Monitor.h"

#include <exception>
#include <mutex>
#include <utility>

#include "lib/util/ClassLogger.h"
#include "lib/win32/Win32InputTracker.h"

namespace dunmerrow::maravane::model {

namespace {

constexpr auto& logger = lib::util::cachedClassLogger<"com.dunmerrow.maravane.model.Monitor">;

// Runs a coordinator call; a failure is logged so that the monitor keeps going.
template <typename Fn>
void guarded(const char* operation, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LOG4CPLUS_ERROR(logger(), operation << ": failed [" << e.what() << "]");
    } catch (...) {
        LOG4CPLUS_ERROR(logger(), operation << ": failed [unknown]");
    }
}

}  // namespace

// What the timer's runs share with the monitor; it outlives the Monitor object while a run
// is in progress. timerMutex guards timer and generation; it is never held while a run or
// the coordinator is called.
struct Monitor::Core : std::enable_shared_from_this<Core> {
    Core(std::shared_ptr<lib::win32::Win32Interface> winInterface,
         std::shared_ptr<scheduler::CoordinatorInterface> coordinator,
         std::shared_ptr<const lib::util::Clock> clock,
         std::shared_ptr<lib::util::TimerSource> timers)
        : inputTracker(std::move(winInterface)),
          coordinator(std::move(coordinator)),
          clock(std::move(clock)),
          timers(std::move(timers)) {}

    // The timer's runs may overlap briefly when a timer is replaced; the tracker is not
    // thread-safe on its own.
    bool inputDetected() {
        std::lock_guard lock(inputMutex);
        return inputTracker.inputDetected();
    }

    // Callers hold timerMutex.
    void startTimerLocked() {
        LOG4CPLUS_DEBUG(logger(), "startTimer");
        if (timer) {
            LOG4CPLUS_WARN(logger(), "startTimer: timer != null");
            stopTimerLocked();
        }
        const std::int64_t now = clock->currentTimeMillis();
        timer = timers->newTimer();
        ++generation;
        timer->scheduleAtFixedRate(
            std::shared_ptr<MonitorTimerTask>(new MonitorTimerTask(shared_from_this(), generation)),
            firstRunMillis(now) - now, TIMER_INTERVAL_MILLIS);
    }

    // Callers hold timerMutex. Cancelling does not wait for a run in progress.
    void stopTimerLocked() {
        LOG4CPLUS_DEBUG(logger(), "stopTimer");
        // Every stop counts, also one without a timer: a suspension run that stopped the timer
        // itself must see that the monitor was stopped meanwhile and not start it again.
        ++generation;
        if (timer) {
            timer->cancel();
            timer.reset();
        } else {
            LOG4CPLUS_WARN(logger(), "stopTimer: timer == null");
        }
    }

    // After a suspension found by a run of the timer of that generation: replaces that timer
    // and clears both schedulers. When start or stop came in between (the run is outdated,
    // or the monitor was stopped meanwhile) the monitor is left as they left it.
    void restartAfterSuspension(std::uint64_t runGeneration) {
        std::uint64_t stopped = 0;
        bool current = false;
        {
            std::lock_guard lock(timerMutex);
            current = generation == runGeneration;
            if (current) {
                stopTimerLocked();
                stopped = generation;
            }
        }
        guarded("clearAll", [&] { coordinator->clearAll(); });
        if (current) {
            std::lock_guard lock(timerMutex);
            if (generation == stopped) {
                startTimerLocked();
            }
        }
    }

    lib::win32::Win32InputTracker inputTracker;
    std::mutex inputMutex;
    const std::shared_ptr<scheduler::CoordinatorInterface> coordinator;
    const std::shared_ptr<const lib::util::Clock> clock;
    const std::shared_ptr<lib::util::TimerSource> timers;

    mutable std::mutex timerMutex;
    std::unique_ptr<lib::util::TimerInterface> timer;
    // Changes with every timer started or stopped.
    std::uint64_t generation = 0;
};

Monitor::Monitor(std::shared_ptr<lib::win32::Win32Interface> winInterface,
                 std::shared_ptr<scheduler::CoordinatorInterface> coordinator,
                 std::shared_ptr<const lib::util::Clock> clock,
                 std::shared_ptr<lib::util::TimerSource> timers)
    : core_(std::make_shared<Core>(std::move(winInterface), std::move(coordinator),
                                   std::move(clock), std::move(timers))) {}

Monitor::~Monitor() {
    std::unique_ptr<lib::util::TimerInterface> timer;
    {
        std::lock_guard lock(core_->timerMutex);
        timer = std::move(core_->timer);
        ++core_->generation;
    }
    // Destroying the timer cancels it without waiting.
}

bool Monitor::isRunning() const {
    std::lock_guard lock(core_->timerMutex);
    return core_->timer != nullptr;
}

void Monitor::start() {
    std::lock_guard lock(core_->timerMutex);
    core_->startTimerLocked();
}

void Monitor::stop() {
    {
        std::lock_guard lock(core_->timerMutex);
        core_->stopTimerLocked();
    }
    core_->coordinator->clearAll();
}

std::int64_t Monitor::firstRunMillis(std::int64_t nowMillis) {
    std::int64_t millis = nowMillis % TIMER_INTERVAL_MILLIS;
    if (millis < 0) {
        millis += TIMER_INTERVAL_MILLIS;
    }
    return nowMillis - millis + TIMER_INTERVAL_MILLIS;
}

Monitor::MonitorTimerTask::MonitorTimerTask(const Monitor& monitor)
    : MonitorTimerTask(monitor.core_, [&] {
          std::lock_guard lock(monitor.core_->timerMutex);
          return monitor.core_->generation;
      }()) {}

Monitor::MonitorTimerTask::MonitorTimerTask(const std::shared_ptr<Core>& core,
                                            std::uint64_t generation)
    : monitor_(core), generation_(generation), prevSeconds_(core->clock->currentTimeMillis()) {}

void Monitor::MonitorTimerTask::run() {
    const std::shared_ptr<Core> core = monitor_.lock();
    if (!core) {
        return;  // the monitor is gone
    }
    const std::int64_t now = core->clock->currentTimeMillis();
    if (now - prevSeconds_ > HIBERNATE_THRESHOLD_MILLIS) {
        LOG4CPLUS_DEBUG(logger(), "Hibernation detected.");
        prevSeconds_ = now;
        core->restartAfterSuspension(generation_);
    } else {
        prevSeconds_ = now;
    }
    const bool input = core->inputDetected();
    guarded("update", [&] { core->coordinator->update(TIMER_INTERVAL_SECONDS, input); });
}

}  // namespace dunmerrow::maravane::model
