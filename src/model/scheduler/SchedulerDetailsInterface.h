#pragma once

#include <string>

#include "model/scheduler/RestType.h"

namespace dunmerrow::maravane::model::scheduler {

// The counters of one scheduler, read-only. Safe to read from any thread.
class SchedulerDetailsInterface {
public:
    virtual ~SchedulerDetailsInterface() = default;

    // The kind of pause this scheduler counts for.
    virtual const RestType& getRestType() const = 0;
    // Idle seconds counted towards a natural break.
    virtual int getRestedSeconds() const = 0;
    // Usage seconds counted towards the next pause.
    virtual int getUsageSeconds() const = 0;

    virtual std::string toString() const = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
