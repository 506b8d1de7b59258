/*
 * Implements each Settings getter as a single read of the preference store under its key, with no
 * caching, so a change in the store shows at the next call.
 */
#include "model/Settings.h"

namespace dunmerrow::maravane::model {

// Overrides the scheduler settings interface, so the schedulers see this value; the cancel, delay,
// centre and tray getters below are Settings' own virtuals.
bool Settings::getAccountForInactivity() const {
    return store_.getBoolean(ACCOUNT_FOR_INACTIVITY);
}

bool Settings::getCanCancelMicroRests() const {
    return store_.getBoolean(CAN_CANCEL_MICRO_RESTS);
}

bool Settings::getCanCancelRests() const {
    return store_.getBoolean(CAN_CANCEL_RESTS);
}

bool Settings::getCanDelayMicroRests() const {
    return store_.getBoolean(CAN_DELAY_MICRO_RESTS);
}

bool Settings::getCanDelayRests() const {
    return store_.getBoolean(CAN_DELAY_RESTS);
}

bool Settings::getCentreDialogs() const {
    return store_.getBoolean(CENTRE_DIALOGS);
}

bool Settings::getCloseToSysTray() const {
    return store_.getBoolean(CLOSE_TO_SYSTRAY);
}

// Returned as stored, in minutes; no range check or conversion happens here.
int Settings::getDelayTime() const {
    return store_.getInt(DELAY_TIME);
}

int Settings::getMicroDelayTime() const {
    return store_.getInt(MICRO_DELAY_TIME);
}

// Seconds, unlike the other durations, and also returned unconverted.
int Settings::getMicroRestTime() const {
    return store_.getInt(MICRO_REST_TIME);
}

bool Settings::getMicroRestsEnabled() const {
    return store_.getBoolean(MICRO_RESTS_ENALED);
}

int Settings::getMicroUsageTime() const {
    return store_.getInt(MICRO_USAGE_TIME);
}

int Settings::getRestTime() const {
    return store_.getInt(REST_TIME);
}

bool Settings::getRestsEnabled() const {
    return store_.getBoolean(RESTS_ENALED);
}

int Settings::getUsageTime() const {
    return store_.getInt(USAGE_TIME);
}

}  // namespace dunmerrow::maravane::model
