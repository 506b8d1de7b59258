/*
 * Reads each setting of one kind of pause from the preference store, on every call, under the keys
 * in keys_. It converts durations to seconds: usage and delay times always from minutes, and the
 * rest time only when keys_.restTimeInMinutes is set.
 */
#include "model/scheduler/StoredSchedulerSettings.h"

#include <cstdint>

namespace dunmerrow::maravane::model::scheduler {

namespace {

// 32-bit product that wraps on overflow instead of being undefined.
int minutesToSeconds(int minutes) {
    // For example, 50 minutes gives 3000 seconds. 40,000,000 minutes exceeds int range and comes
    // back negative, and Scheduler then uses that value as 0.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minutes) *
                                     StoredSchedulerSettings::SECONDS_IN_MINUTE);
}

const char* text(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::string StoredSchedulerSettings::toString() const {
    // The text opens with the subclass's name, taken from its keys table.
    std::string result(keys_.className);
    result += "[getRestTimeSeconds[";
    result += std::to_string(getRestTimeSeconds());
    result += "] getUsageTimeSeconds[";
    result += std::to_string(getUsageTimeSeconds());
    result += "] getDelayTimeSeconds[";
    result += std::to_string(getDelayTimeSeconds());
    result += "] getEnabled[";
    result += text(getEnabled());
    result += "] getAccountForInactivity[";
    result += text(getAccountForInactivity());
    result += "]]";
    return result;
}

bool StoredSchedulerSettings::getAccountForInactivity() const {
    return store_.getBoolean(ACCOUNT_FOR_INACTIVITY);
}

bool StoredSchedulerSettings::getCanCancel() const {
    return store_.getBoolean(keys_.canCancel);
}

bool StoredSchedulerSettings::getCanDelay() const {
    return store_.getBoolean(keys_.canDelay);
}

int StoredSchedulerSettings::getDelayTimeSeconds() const {
    return minutesToSeconds(store_.getInt(keys_.delayTime));
}

bool StoredSchedulerSettings::getEnabled() const {
    return store_.getBoolean(keys_.enabled);
}

int StoredSchedulerSettings::getRestTimeSeconds() const {
    const int stored = store_.getInt(keys_.restTime);
    // For example, a stored 20 gives 20 seconds for the microrest table and 1200 seconds for the
    // rest-break table.
    return keys_.restTimeInMinutes ? minutesToSeconds(stored) : stored;
}

int StoredSchedulerSettings::getUsageTimeSeconds() const {
    return minutesToSeconds(store_.getInt(keys_.usageTime));
}

}  // namespace dunmerrow::maravane::model::scheduler
