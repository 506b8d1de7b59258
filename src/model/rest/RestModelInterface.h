#pragma once

#include "model/scheduler/CancelRestObserver.h"
#include "model/scheduler/CompleteRestObserver.h"
#include "model/scheduler/DelayRestObserver.h"
#include "model/scheduler/RestActiveObserver.h"
#include "model/scheduler/RestEndObserver.h"
#include "model/scheduler/RestTimerObserver.h"
#include "model/scheduler/RestType.h"
#include "model/scheduler/StartRestObserver.h"

namespace dunmerrow::maravane::model::rest {

// The model of one rest window: what it shows and allows, the countdown, and how the rest
// ended. Observers are not owned; a null observer is ignored, a duplicate is listed once.
// The countdown and activity observers are told on timer threads, which cancelling never
// waits for: an observer removed while such a notification runs may still be called by it,
// so it must stay alive until the model itself is gone or those timers have stopped.
class RestModelInterface {
public:
    virtual ~RestModelInterface() = default;

    virtual void addActiveTimerObserver(scheduler::RestActiveObserver* observer) = 0;
    virtual void addCancelRestObserver(scheduler::CancelRestObserver* observer) = 0;
    virtual void addCompleteRestObserver(scheduler::CompleteRestObserver* observer) = 0;
    virtual void addDelayRestObserver(scheduler::DelayRestObserver* observer) = 0;
    virtual void addRestEndObserver(scheduler::RestEndObserver* observer) = 0;
    virtual void addRestTimerObserver(scheduler::RestTimerObserver* observer) = 0;
    virtual void addStartRestObserver(scheduler::StartRestObserver* observer) = 0;
    // The rest's outcomes, on the UI thread.
    virtual void cancelCurrentRest() = 0;
    virtual void completeCurrentRest() = 0;
    virtual void delayCurrentRest() = 0;
    virtual bool getCanCancelRests() const = 0;
    virtual bool getCanDelayRests() const = 0;
    virtual bool getCentreDialog() const = 0;
    virtual int getDelayTimeSeconds() const = 0;
    // The seconds remaining, not the full length.
    virtual int getRestTimeSeconds() const = 0;
    virtual const scheduler::RestType& getRestType() const = 0;
    virtual void removeActiveTimerObserver(scheduler::RestActiveObserver* observer) = 0;
    virtual void removeCancelRestObserver(scheduler::CancelRestObserver* observer) = 0;
    virtual void removeCompleteRestObserver(scheduler::CompleteRestObserver* observer) = 0;
    virtual void removeDelayRestObserver(scheduler::DelayRestObserver* observer) = 0;
    virtual void removeRestEndObserver(scheduler::RestEndObserver* observer) = 0;
    virtual void removeRestTimerObserver(scheduler::RestTimerObserver* observer) = 0;
    virtual void removeStartRestObserver(scheduler::StartRestObserver* observer) = 0;
    // Starts the countdown; its first step runs at once.
    virtual void startCurrentRest() = 0;
};

}  // namespace dunmerrow::maravane::model::rest
