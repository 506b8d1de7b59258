/*
 * Formats and stores the counters of one scheduler. Each setter rejects a negative value before
 * storing, so both counters stay at zero or above.
 */
#include "model/scheduler/SchedulerDetails.h"

#include "lib/util/IllegalArgumentError.h"

namespace dunmerrow::maravane::model::scheduler {

std::string SchedulerDetails::toString() const {
    std::string result = "SchedulerDetails[restType[";
    result += restType_.nameView();
    result += "] usageSeconds[";
    // Each counter is loaded on its own with relaxed order, so text built during a tick may mix an
    // old and a new value.
    result += std::to_string(getUsageSeconds());
    result += "] restedSeconds[";
    result += std::to_string(getRestedSeconds());
    result += "]]";
    return result;
}

void SchedulerDetails::setRestedSeconds(int restedSeconds) {
    if (restedSeconds < 0) {
        throw lib::util::IllegalArgumentError("restedSeconds <  0");
    }
    restedSeconds_.store(restedSeconds, std::memory_order_relaxed);
}

void SchedulerDetails::setUsageSeconds(int usageSeconds) {
    if (usageSeconds < 0) {
        throw lib::util::IllegalArgumentError("usageSeconds <  0");
    }
    usageSeconds_.store(usageSeconds, std::memory_order_relaxed);
}

}  // namespace dunmerrow::maravane::model::scheduler
