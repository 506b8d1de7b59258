#pragma once

#include <string>
#include <string_view>

#include "lib/persistance/IPreferenceStore.h"
#include "model/scheduler/SchedulerSettingsInterface.h"

namespace dunmerrow::maravane::model::scheduler {

// The microrest scheduler's settings in seconds, read from the preference store at each call.
// Nothing is cached, so a changed preference is seen by the very next call.
class MicroRestSchedulerSettings final : public SchedulerSettingsInterface {
public:
    static constexpr int SECONDS_IN_MINUTE = 60;

    static constexpr std::string_view ACCOUNT_FOR_INACTIVITY = "general.accountForInactivity";
    static constexpr std::string_view CAN_CANCEL = "microRest.canCancelMicroRests";
    static constexpr std::string_view CAN_DELAY = "microRest.canDelayMicroRests";
    static constexpr std::string_view DELAY_TIME = "microRest.microDelayTime";
    static constexpr std::string_view ENABLED = "microRest.microRestsEnabled";
    static constexpr std::string_view REST_TIME = "microRest.microRestTime";
    static constexpr std::string_view USAGE_TIME = "microRest.microUsageTime";

    explicit MicroRestSchedulerSettings(lib::persistance::IPreferenceStore& store)
        : store_(store) {}

    std::string toString() const override;
    bool getAccountForInactivity() const override;
    bool getCanCancel() const override;
    bool getCanDelay() const override;
    int getDelayTimeSeconds() const override;
    bool getEnabled() const override;
    int getRestTimeSeconds() const override;
    int getUsageTimeSeconds() const override;

private:
    lib::persistance::IPreferenceStore& store_;
};

}  // namespace dunmerrow::maravane::model::scheduler
