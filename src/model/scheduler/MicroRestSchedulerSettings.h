#pragma once

#include <string_view>

#include "model/scheduler/StoredSchedulerSettings.h"

namespace dunmerrow::maravane::model::scheduler {

// The microrest scheduler's settings; its rest time is held in seconds.
class MicroRestSchedulerSettings final : public StoredSchedulerSettings {
public:
    static constexpr std::string_view CAN_CANCEL = "microRest.canCancelMicroRests";
    static constexpr std::string_view CAN_DELAY = "microRest.canDelayMicroRests";
    static constexpr std::string_view DELAY_TIME = "microRest.microDelayTime";
    static constexpr std::string_view ENABLED = "microRest.microRestsEnabled";
    static constexpr std::string_view REST_TIME = "microRest.microRestTime";
    static constexpr std::string_view USAGE_TIME = "microRest.microUsageTime";

    explicit MicroRestSchedulerSettings(lib::persistance::IPreferenceStore& store)
        : StoredSchedulerSettings(store, KEYS) {}

private:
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
