/*
 * Packs the microrest preference keys into a Keys table and hands it to StoredSchedulerSettings,
 * which reads every value from the store on each call.
 */
#pragma once

#include <string_view>

#include "model/PreferenceKeys.h"
#include "model/scheduler/StoredSchedulerSettings.h"

namespace dunmerrow::maravane::model::scheduler {

// The microrest scheduler's settings; its rest time is held in seconds.
class MicroRestSchedulerSettings final : public StoredSchedulerSettings {
public:
    static constexpr std::string_view CAN_CANCEL = preferencekeys::CAN_CANCEL_MICRO_RESTS;
    static constexpr std::string_view CAN_DELAY = preferencekeys::CAN_DELAY_MICRO_RESTS;
    static constexpr std::string_view DELAY_TIME = preferencekeys::MICRO_DELAY_TIME;
    static constexpr std::string_view ENABLED = preferencekeys::MICRO_RESTS_ENALED;
    static constexpr std::string_view REST_TIME = preferencekeys::MICRO_REST_TIME;
    static constexpr std::string_view USAGE_TIME = preferencekeys::MICRO_USAGE_TIME;

    // KEYS is a static constexpr object, so the reference the base keeps to it stays valid for the
    // whole run. The store is also kept by reference and must outlive this object.
    explicit MicroRestSchedulerSettings(lib::persistance::IPreferenceStore& store)
        : StoredSchedulerSettings(store, KEYS) {}

private:
    // The final false makes getRestTimeSeconds return the stored rest time unchanged, while usage
    // and delay times are still converted from minutes. For example, a stored 20 gives 20 seconds.
    static constexpr Keys KEYS{"MicroRestSchedulerSettings",
                               CAN_CANCEL,
                               CAN_DELAY,
                               DELAY_TIME,
                               ENABLED,
                               REST_TIME,
                               USAGE_TIME,
                               false};
};

}  // namespace dunmerrow::maravane::model::scheduler
