#pragma once

#include <memory>

#include "model/scheduler/CoordinatorReadInterface.h"
#include "model/scheduler/RestDueObserver.h"
#include "model/scheduler/RestType.h"
#include "model/scheduler/UpdateObserver.h"

namespace dunmerrow::maravane::model::scheduler {

// The coordinator as driven by the usage monitor and the application model. Operations may
// be called from several threads; they never interleave, and observers are told without
// any lock of the coordinator held. Observers are held weakly; an empty one is ignored, a
// duplicate is listed once. A destroyed observer is never called; after its removal returns,
// an observer is called at most by a notification on another thread that had already reached
// it.
class CoordinatorInterface : public CoordinatorReadInterface {
public:
    virtual void addRestDueObserver(std::weak_ptr<RestDueObserver> observer) = 0;
    virtual void addUpdateObserver(std::weak_ptr<UpdateObserver> observer) = 0;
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
    virtual void removeRestDueObserver(const RestDueObserver* observer) = 0;
    virtual void removeUpdateObserver(const UpdateObserver* observer) = 0;
    // The user is back from a pause of the given kind that was not scheduled.
    virtual void resume(const RestType& type) = 0;
    // Counts one tick; true while a scheduler is active after it.
    virtual bool update(int seconds, bool active) = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
