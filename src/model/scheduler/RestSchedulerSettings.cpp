/*
 * Reads each rest-break setting from the preference store on every call and converts each stored
 * duration from minutes to seconds. Booleans pass through unchanged.
 */
#include "model/scheduler/RestSchedulerSettings.h"

#include <cstdint>

namespace dunmerrow::maravane::model::scheduler {

namespace {

// 32-bit product that wraps on overflow instead of being undefined.
int minutesToSeconds(int minutes) {
    // For example, 45 minutes gives 2700 seconds. The multiplication is done in 64 bits, so only
    // the narrowing back to 32 bits can lose range.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minutes) *
                                     RestSchedulerSettings::SECONDS_IN_MINUTE);
}

const char* text(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::string RestSchedulerSettings::toString() const {
    // Each getter reads the store again, so if preferences change meanwhile, the five values in
    // this text may come from different moments.
    std::string result = "RestSchedulerSettings[getRestTimeSeconds[";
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

// The inactivity key is shared by both kinds of pause, not taken from a per-kind key.
bool RestSchedulerSettings::getAccountForInactivity() const {
    return store_.getBoolean(ACCOUNT_FOR_INACTIVITY);
}

bool RestSchedulerSettings::getCanCancel() const {
    return store_.getBoolean(CAN_CANCEL);
}

bool RestSchedulerSettings::getCanDelay() const {
    return store_.getBoolean(CAN_DELAY);
}

int RestSchedulerSettings::getDelayTimeSeconds() const {
    // For example, a stored delay of 5 minutes gives back 300 seconds of usage.
    return minutesToSeconds(store_.getInt(DELAY_TIME));
}

bool RestSchedulerSettings::getEnabled() const {
    return store_.getBoolean(ENABLED);
}

// Stored in minutes.
int RestSchedulerSettings::getRestTimeSeconds() const {
    return minutesToSeconds(store_.getInt(REST_TIME));
}

int RestSchedulerSettings::getUsageTimeSeconds() const {
    return minutesToSeconds(store_.getInt(USAGE_TIME));
}

}  // namespace dunmerrow::maravane::model::scheduler
