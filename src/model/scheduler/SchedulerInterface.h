#pragma once

#include <string>

#include "model/scheduler/SchedulerDetailsInterface.h"
#include "model/scheduler/SchedulerSettingsInterface.h"

namespace dunmerrow::maravane::model::scheduler {

// The account of one kind of pause. Not safe for concurrent calls: its owner serialises them.
class SchedulerInterface {
public:
    virtual ~SchedulerInterface() = default;

    // Usage and rested seconds to zero.
    virtual void clear() = 0;
    // Gives back the delay time of usage.
    virtual void delay() = 0;
    // The live counters (never null, owned by the scheduler).
    virtual const SchedulerDetailsInterface* getDetails() const = 0;
    // The settings (never null, owned by the scheduler).
    virtual const SchedulerSettingsInterface* getSettings() const = 0;
    // Makes the pause due now.
    virtual void insert() = 0;
    // The user is back from a pause that was not scheduled: counters to zero.
    virtual void resume() = 0;
    // Counts one tick; true when the pause is due.
    virtual bool update(int seconds, bool active) = 0;

    virtual std::string toString() const = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
