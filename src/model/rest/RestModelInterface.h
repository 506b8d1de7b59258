#pragma once

#include <memory>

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
// ended. Observers are held weakly; an empty one is ignored, a duplicate is listed once. The
// countdown and activity observers are told on timer threads, which cancelling never waits
// for. A destroyed observer is never called; after its removal returns, an observer is called
// at most by a notification on another thread that had already reached it.
class RestModelInterface {
public:
    virtual ~RestModelInterface() = default;

    virtual void addActiveTimerObserver(std::weak_ptr<scheduler::RestActiveObserver> observer) = 0;
    virtual void addCancelRestObserver(std::weak_ptr<scheduler::CancelRestObserver> observer) = 0;
    virtual void addCompleteRestObserver(
        std::weak_ptr<scheduler::CompleteRestObserver> observer) = 0;
    virtual void addDelayRestObserver(std::weak_ptr<scheduler::DelayRestObserver> observer) = 0;
    virtual void addRestEndObserver(std::weak_ptr<scheduler::RestEndObserver> observer) = 0;
    virtual void addRestTimerObserver(std::weak_ptr<scheduler::RestTimerObserver> observer) = 0;
    virtual void addStartRestObserver(std::weak_ptr<scheduler::StartRestObserver> observer) = 0;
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
    virtual void removeActiveTimerObserver(const scheduler::RestActiveObserver* observer) = 0;
    virtual void removeCancelRestObserver(const scheduler::CancelRestObserver* observer) = 0;
    virtual void removeCompleteRestObserver(const scheduler::CompleteRestObserver* observer) = 0;
    virtual void removeDelayRestObserver(const scheduler::DelayRestObserver* observer) = 0;
    virtual void removeRestEndObserver(const scheduler::RestEndObserver* observer) = 0;
    virtual void removeRestTimerObserver(const scheduler::RestTimerObserver* observer) = 0;
    virtual void removeStartRestObserver(const scheduler::StartRestObserver* observer) = 0;
    // Starts the countdown; its first step runs at once.
    virtual void startCurrentRest() = 0;
};

}  // namespace dunmerrow::maravane::model::rest
