/*
 * Packs the rest-break preference keys into a Keys table for StoredSchedulerSettings. Unlike the
 * microrest table, every duration here, the rest time included, is stored in minutes.
 */
#pragma once

#include <string_view>

#include "model/PreferenceKeys.h"
#include "model/scheduler/StoredSchedulerSettings.h"

namespace dunmerrow::maravane::model::scheduler {

// The rest-break scheduler's settings; its rest time is held in minutes.
class RestSchedulerSettings final : public StoredSchedulerSettings {
public:
    static constexpr std::string_view CAN_CANCEL = preferencekeys::CAN_CANCEL_RESTS;
    static constexpr std::string_view CAN_DELAY = preferencekeys::CAN_DELAY_RESTS;
    static constexpr std::string_view DELAY_TIME = preferencekeys::DELAY_TIME;
    static constexpr std::string_view ENABLED = preferencekeys::RESTS_ENALED;
    static constexpr std::string_view REST_TIME = preferencekeys::REST_TIME;
    static constexpr std::string_view USAGE_TIME = preferencekeys::USAGE_TIME;

    // The store is kept by reference in the base, so it must outlive this object.
    explicit RestSchedulerSettings(lib::persistance::IPreferenceStore& store)
        : StoredSchedulerSettings(store, KEYS) {}

private:
    // The final true makes the rest time converted from minutes as well. For example, a stored 10
    // gives 600 seconds.
    static constexpr Keys KEYS{"RestSchedulerSettings",
                               CAN_CANCEL,
                               CAN_DELAY,
                               DELAY_TIME,
                               ENABLED,
                               REST_TIME,
                               USAGE_TIME,
                               true};
};

}  // namespace dunmerrow::maravane::model::scheduler
