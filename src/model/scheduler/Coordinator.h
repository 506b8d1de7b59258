#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "lib/persistance/IPreferenceStore.h"
#include "lib/util/ObserverList.h"
#include "model/scheduler/CoordinatorInterface.h"
#include "model/scheduler/Scheduler.h"

namespace dunmerrow::maravane::model::scheduler {

// Owns the rest-break and microrest schedulers, decides on each tick which pause falls due,
// and holds that scheduler active until the pause has been dealt with; no time is counted
// meanwhile.
//
// Operations are called from the monitor thread and the UI thread. A mutex keeps them from
// interleaving; it is released before any observer is told, because an observer may wait for
// the other thread, which may in turn be waiting for the mutex.
class Coordinator final : public CoordinatorInterface {
public:
    // The store must outlive the coordinator.
    explicit Coordinator(lib::persistance::IPreferenceStore& store);
    Coordinator(const Coordinator&) = delete;
    Coordinator& operator=(const Coordinator&) = delete;

    void addRestDueObserver(std::weak_ptr<RestDueObserver> observer) override;
    void addUpdateObserver(std::weak_ptr<UpdateObserver> observer) override;
    void clearActive() override;
    void clearAll() override;
    void delayActive() override;
    void enableObservation() override;
    const SchedulerDetailsInterface* getActiveDetails() const override;
    const SchedulerSettingsInterface* getActiveSettings() const override;
    const SchedulerDetailsInterface* getMicroRestDetails() const override;
    const SchedulerSettingsInterface* getMicroRestSettings() const override;
    const SchedulerDetailsInterface* getRestDetails() const override;
    const SchedulerSettingsInterface* getRestSettings() const override;
    void insert(const RestType& type) override;
    void removeRestDueObserver(const RestDueObserver* observer) override;
    void removeUpdateObserver(const UpdateObserver* observer) override;
    void resume(const RestType& type) override;
    bool update(int seconds, bool active) override;

    std::string toString() const;

private:
    // Callers hold mutex_.
    void restDueDetected(Scheduler& scheduler);
    std::string activeText() const;

    // Callers do not hold mutex_.
    void notifyRestDueObservers();
    void notifyUpdateObservers();

    lib::util::ObserverList<RestDueObserver> restDueObservers_;
    Scheduler restScheduler_;
    Scheduler microRestScheduler_;
    // Changed only under mutex_; atomic so that the getters can read it without the mutex.
    std::atomic<Scheduler*> activeScheduler_{nullptr};
    lib::util::ObserverList<UpdateObserver> updateObservers_;
    mutable std::mutex mutex_;
};

}  // namespace dunmerrow::maravane::model::scheduler
