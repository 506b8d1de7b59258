/*
 * Drives the rest-break and microrest schedulers over one preference store. update passes each
 * tick to both, picks at most one rest that has fallen due, records its scheduler as active and
 * notifies observers; while a scheduler is active, ticks no longer reach the schedulers until
 * enableObservation or clearAll resets it. Insert, resume, clear and delay change the schedulers
 * under one mutex, and every observer notification happens after that mutex is released.
 * activeScheduler_ is atomic so the getters can read it without the lock.
 */
#include "model/scheduler/Coordinator.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "lib/util/ClassLogger.h"
#include "model/scheduler/MicroRestSchedulerSettings.h"
#include "model/scheduler/RestSchedulerSettings.h"

namespace dunmerrow::maravane::model::scheduler {

namespace {

constexpr auto& logger =
    lib::util::cachedClassLogger<"com.dunmerrow.maravane.model.scheduler.Coordinator">;

}  // namespace

// Each scheduler gets its own settings view over the same store.
Coordinator::Coordinator(lib::persistance::IPreferenceStore& store)
    : restScheduler_(RestType::REST, std::make_unique<RestSchedulerSettings>(store)),
      microRestScheduler_(RestType::MICRO_REST,
                          std::make_unique<MicroRestSchedulerSettings>(store)) {}

void Coordinator::addRestDueObserver(std::weak_ptr<RestDueObserver> observer) {
    restDueObservers_.add(std::move(observer));
}

void Coordinator::addUpdateObserver(std::weak_ptr<UpdateObserver> observer) {
    updateObservers_.add(std::move(observer));
}

void Coordinator::removeRestDueObserver(const RestDueObserver* observer) {
    restDueObservers_.remove(observer);
}

void Coordinator::removeUpdateObserver(const UpdateObserver* observer) {
    updateObservers_.remove(observer);
}

const SchedulerDetailsInterface* Coordinator::getActiveDetails() const {
    // The acquire load pairs with the release stores that set or reset the pointer; with no
    // pending rest this logs a warning and returns null.
    const Scheduler* active = activeScheduler_.load(std::memory_order_acquire);
    if (active == nullptr) {
        LOG4CPLUS_WARN(logger(), "getActiveDetails: activeScheduler == null");
        return nullptr;
    }
    return active->getDetails();
}

const SchedulerSettingsInterface* Coordinator::getActiveSettings() const {
    const Scheduler* active = activeScheduler_.load(std::memory_order_acquire);
    if (active == nullptr) {
        LOG4CPLUS_WARN(logger(), "getActiveSettings: activeScheduler == null");
        return nullptr;
    }
    return active->getSettings();
}

const SchedulerDetailsInterface* Coordinator::getMicroRestDetails() const {
    return microRestScheduler_.getDetails();
}

const SchedulerSettingsInterface* Coordinator::getMicroRestSettings() const {
    return microRestScheduler_.getSettings();
}

const SchedulerDetailsInterface* Coordinator::getRestDetails() const {
    return restScheduler_.getDetails();
}

const SchedulerSettingsInterface* Coordinator::getRestSettings() const {
    return restScheduler_.getSettings();
}

// Returns whether a rest is pending once the observers have run.
bool Coordinator::update(int seconds, bool active) {
    bool announce = false;
    {
        std::lock_guard lock(mutex_);
        // While a rest is pending, the tick is not passed on, so both schedulers' counts stand
        // still until the pending rest is reset.
        if (activeScheduler_.load(std::memory_order_relaxed) == nullptr) {
            // Both updates run before either result is used, so both schedulers count this tick
            // even when one falls due.
            const bool restDue = restScheduler_.update(seconds, active);
            const bool microDue = microRestScheduler_.update(seconds, active);
            if (restDue) {
                // A microrest falling due on the same tick is dropped.
                microRestScheduler_.clear();
                restDueDetected(restScheduler_);
                announce = true;
            } else if (microDue) {
                // Hold the microrest back when the rest break is near. 64-bit, so that a
                // hand-edited setting cannot overflow the comparison.
                const std::int64_t remainingRestUsage =
                    static_cast<std::int64_t>(getRestSettings()->getUsageTimeSeconds()) -
                    getRestDetails()->getUsageSeconds();
                const std::int64_t impendingThreshold =
                    2 * static_cast<std::int64_t>(getMicroRestSettings()->getRestTimeSeconds());
                // Example: a 3000 s rest usage with 2950 s used leaves 50; a 30 s microrest gives
                // a threshold of 60, and 60 < 50 fails, so the microrest is not announced.
                if (impendingThreshold < remainingRestUsage) {
                    restDueDetected(microRestScheduler_);
                    announce = true;
                } else {
                    LOG4CPLUS_DEBUG(logger(), "update: microRest ignored remainingRestUsage["
                                                  << remainingRestUsage << "] impendingThreshold["
                                                  << impendingThreshold << "]");
                }
            }
        }
    }
    // Observers run outside the lock, so they may call back into the locked methods.
    if (announce) {
        notifyRestDueObservers();
    }
    notifyUpdateObservers();
    // Read after the observers, which may already have dealt with the pause.
    return activeScheduler_.load(std::memory_order_acquire) != nullptr;
}

void Coordinator::insert(const RestType& type) {
    {
        std::lock_guard lock(mutex_);
        LOG4CPLUS_DEBUG(logger(), "insertRest: restType[" << type.nameView() << "]");
        // Any type other than MICRO_REST, compared by address, goes to the rest scheduler.
        Scheduler& scheduler =
            &type == &RestType::MICRO_REST ? microRestScheduler_ : restScheduler_;
        scheduler.insert();
        // The inserted rest becomes the active one even when another was already pending.
        restDueDetected(scheduler);
    }
    notifyRestDueObservers();
    notifyUpdateObservers();
}

void Coordinator::resume(const RestType& type) {
    {
        std::lock_guard lock(mutex_);
        LOG4CPLUS_DEBUG(logger(), "resumeRest: restType[" << type.nameView() << "]");
        // A rest break taken by hand also counts as a microrest, not the other way round.
        if (&type == &RestType::REST) {
            restScheduler_.resume();
        }
        microRestScheduler_.resume();
    }
    notifyUpdateObservers();
}

void Coordinator::clearActive() {
    {
        std::lock_guard lock(mutex_);
        LOG4CPLUS_DEBUG(logger(), "clearActive: activeScheduler[" << activeText() << "]");
        // Relaxed is enough here: every write of the pointer happens under this same mutex.
        if (Scheduler* active = activeScheduler_.load(std::memory_order_relaxed)) {
            active->clear();
        } else {
            LOG4CPLUS_WARN(logger(), "clearActive: activeScheduler == null");
        }
    }
    notifyUpdateObservers();
}

void Coordinator::delayActive() {
    {
        std::lock_guard lock(mutex_);
        LOG4CPLUS_DEBUG(logger(), "delayActive: activeScheduler[" << activeText() << "]");
        if (Scheduler* active = activeScheduler_.load(std::memory_order_relaxed)) {
            active->delay();
        } else {
            LOG4CPLUS_WARN(logger(), "delayActive: activeScheduler == null");
        }
    }
    notifyUpdateObservers();
}

// Only resets the pending pointer; scheduler counts are left as they are and no observers are
// told.
void Coordinator::enableObservation() {
    std::lock_guard lock(mutex_);
    LOG4CPLUS_DEBUG(logger(), "enableObservation: activeScheduler[" << activeText() << "]");
    if (activeScheduler_.load(std::memory_order_relaxed) == nullptr) {
        LOG4CPLUS_WARN(logger(), "enableObservation: activeScheduler is null");
    }
    // The release store pairs with the acquire loads in the getters and at the end of update.
    activeScheduler_.store(nullptr, std::memory_order_release);
}

void Coordinator::clearAll() {
    {
        std::lock_guard lock(mutex_);
        LOG4CPLUS_DEBUG(logger(), "clearAll");
        // Unlike clearActive, this drops the pending rest and resets both schedulers.
        activeScheduler_.store(nullptr, std::memory_order_release);
        restScheduler_.clear();
        microRestScheduler_.clear();
    }
    notifyUpdateObservers();
}

std::string Coordinator::toString() const {
    std::lock_guard lock(mutex_);
    return "Coordinator[restScheduler[" + restScheduler_.toString() + "] microRestScheduler[" +
           microRestScheduler_.toString() + "] activeScheduler[" + activeText() + "]]";
}

void Coordinator::restDueDetected(Scheduler& scheduler) {
    LOG4CPLUS_DEBUG(logger(), "restDueDetected: scheduler[" << scheduler.toString() << "]");
    // Callers hold the mutex; the release store lets lock-free readers see the new active
    // scheduler.
    activeScheduler_.store(&scheduler, std::memory_order_release);
}

// Called with the mutex held, so a relaxed load suffices.
std::string Coordinator::activeText() const {
    const Scheduler* active = activeScheduler_.load(std::memory_order_relaxed);
    return active == nullptr ? std::string("null") : active->toString();
}

void Coordinator::notifyRestDueObservers() {
    // index only numbers the calls in the log.
    int index = 0;
    restDueObservers_.forEach([&index](RestDueObserver& observer) {
        LOG4CPLUS_DEBUG(logger(), "notifyRestDueObservers[" << index << "]");
        observer.restDue();
        ++index;
    });
}

void Coordinator::notifyUpdateObservers() {
    updateObservers_.forEach([](UpdateObserver& observer) { observer.postUpdate(); });
}

}  // namespace dunmerrow::maravane::model::scheduler
