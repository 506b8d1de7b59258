#pragma once

#include "model/scheduler/SchedulerDetailsInterface.h"
#include "model/scheduler/SchedulerSettingsInterface.h"

namespace dunmerrow::maravane::model::scheduler {

// What windows and controllers read of the coordinator. The objects returned are owned by
// the coordinator and live as long as it does.
class CoordinatorReadInterface {
public:
    virtual ~CoordinatorReadInterface() = default;

    // The active scheduler's counters, or null when no scheduler is active.
    virtual const SchedulerDetailsInterface* getActiveDetails() const = 0;
    // The active scheduler's settings, or null when no scheduler is active.
    virtual const SchedulerSettingsInterface* getActiveSettings() const = 0;
    virtual const SchedulerDetailsInterface* getMicroRestDetails() const = 0;
    virtual const SchedulerSettingsInterface* getMicroRestSettings() const = 0;
    virtual const SchedulerDetailsInterface* getRestDetails() const = 0;
    virtual const SchedulerSettingsInterface* getRestSettings() const = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
