#pragma once

#include <string_view>

#include "lib/persistance/IPreferenceStore.h"
#include "model/scheduler/SchedulerSettings.h"

namespace dunmerrow::maravane::model {

// Typed view of the user's settings in the preference store. Every getter reads the store
// when it is called; nothing is cached. Durations are minutes, except the microrest length,
// which is seconds.
class Settings : public scheduler::SchedulerSettings {
public:
    static constexpr std::string_view RESTS_ENALED = "restBreak.restsEnabled";
    static constexpr std::string_view USAGE_TIME = "restBreak.usageTime";
    static constexpr std::string_view REST_TIME = "restBreak.restTime";
    static constexpr std::string_view DELAY_TIME = "restBreak.delayTime";
    static constexpr std::string_view CAN_CANCEL_RESTS = "restBreak.canCancelRests";
    static constexpr std::string_view CAN_DELAY_RESTS = "restBreak.canDelayRests";
    static constexpr std::string_view MICRO_RESTS_ENALED = "microRest.microRestsEnabled";
    static constexpr std::string_view MICRO_USAGE_TIME = "microRest.microUsageTime";
    static constexpr std::string_view MICRO_REST_TIME = "microRest.microRestTime";
    static constexpr std::string_view MICRO_DELAY_TIME = "microRest.microDelayTime";
    static constexpr std::string_view CAN_CANCEL_MICRO_RESTS = "microRest.canCancelMicroRests";
    static constexpr std::string_view CAN_DELAY_MICRO_RESTS = "microRest.canDelayMicroRests";
    static constexpr std::string_view ACCOUNT_FOR_INACTIVITY = "general.accountForInactivity";
    static constexpr std::string_view CENTRE_DIALOGS = "general.centreDialogs";
    static constexpr std::string_view CLOSE_TO_SYSTRAY = "general.closeToSysTray";
    static constexpr std::string_view DISPLAY_TIPS = "maravane.displayTips";
    static constexpr std::string_view MARAVANE_MINOR_VERSION = "maravane.minorVersion";

    // The store must outlive this object.
    explicit Settings(const lib::persistance::IPreferenceStore& store) : store_(store) {}

    bool getAccountForInactivity() const override;
    virtual bool getCanCancelMicroRests() const;
    virtual bool getCanCancelRests() const;
    virtual bool getCanDelayMicroRests() const;
    virtual bool getCanDelayRests() const;
    virtual bool getCentreDialogs() const;
    virtual bool getCloseToSysTray() const;
    int getDelayTime() const override;
    int getMicroDelayTime() const override;
    int getMicroRestTime() const override;
    bool getMicroRestsEnabled() const override;
    int getMicroUsageTime() const override;
    int getRestTime() const override;
    bool getRestsEnabled() const override;
    int getUsageTime() const override;

private:
    const lib::persistance::IPreferenceStore& store_;
};

}  // namespace dunmerrow::maravane::model
