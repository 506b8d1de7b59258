#pragma once

#include <string_view>

#include "model/scheduler/StoredSchedulerSettings.h"

namespace dunmerrow::maravane::model::scheduler {

// The rest-break scheduler's settings; its rest time is held in minutes.
class RestSchedulerSettings final : public StoredSchedulerSettings {
public:
    static constexpr std::string_view CAN_CANCEL = "restBreak.canCancelRests";
    static constexpr std::string_view CAN_DELAY = "restBreak.canDelayRests";
    static constexpr std::string_view DELAY_TIME = "restBreak.delayTime";
    static constexpr std::string_view ENABLED = "restBreak.restsEnabled";
    static constexpr std::string_view REST_TIME = "restBreak.restTime";
    static constexpr std::string_view USAGE_TIME = "restBreak.usageTime";

    explicit RestSchedulerSettings(lib::persistance::IPreferenceStore& store)
        : StoredSchedulerSettings(store, KEYS) {}

private:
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
