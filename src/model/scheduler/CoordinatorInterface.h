#pragma once

#include "model/scheduler/CoordinatorReadInterface.h"
#include "model/scheduler/RestDueObserver.h"
#include "model/scheduler/RestType.h"
#include "model/scheduler/UpdateObserver.h"

namespace dunmerrow::maravane::model::scheduler {

// The coordinator as driven by the usage monitor and the application model. Operations may
// be called from several threads; they never interleave, and observers are told without
// any lock of the coordinator held. Observers are not owned; a null observer is ignored.
// A notification walks the list as it was when it began, so an observer removed meanwhile on
// another thread may be called once more and must outlive that notification.
class CoordinatorInterface : public CoordinatorReadInterface {
public:
    virtual void addRestDueObserver(RestDueObserver* observer) = 0;
    virtual void addUpdateObserver(UpdateObserver* observer) = 0;
    // Clears the active scheduler's counters; it stays active.
    virtual void clearActive() = 0;
    // No scheduler active, both cleared.
    virtual void clearAll() = 0;
    // Gives back the active scheduler's delay time of usage; it stays active.
    virtual void delayActive() = 0;
    // No scheduler active: ticks count again.
    virtual void enableObservation() = 0;
    // Makes the pause of the given kind due now.
    virtual void insert(const RestType& type) = 0;
    virtual void removeRestDueObserver(RestDueObserver* observer) = 0;
    virtual void removeUpdateObserver(UpdateObserver* observer) = 0;
    // The user is back from a pause of the given kind that was not scheduled.
    virtual void resume(const RestType& type) = 0;
    // Counts one tick; true while a scheduler is active after it.
    virtual bool update(int seconds, bool active) = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
