#pragma once

#include <array>
#include <string_view>

// The keys under which the user's settings are kept in the preference store. Settings, the
// scheduler settings and the settings pages refer to these; no other place spells a key.
namespace dunmerrow::maravane::model::preferencekeys {

// Rest breaks; times in minutes.
inline constexpr std::string_view RESTS_ENALED = "restBreak.restsEnabled";
inline constexpr std::string_view USAGE_TIME = "restBreak.usageTime";
inline constexpr std::string_view REST_TIME = "restBreak.restTime";
inline constexpr std::string_view DELAY_TIME = "restBreak.delayTime";
inline constexpr std::string_view CAN_CANCEL_RESTS = "restBreak.canCancelRests";
inline constexpr std::string_view CAN_DELAY_RESTS = "restBreak.canDelayRests";

// Microrests; times in minutes, except the microrest time, which is seconds.
inline constexpr std::string_view MICRO_RESTS_ENALED = "microRest.microRestsEnabled";
inline constexpr std::string_view MICRO_USAGE_TIME = "microRest.microUsageTime";
inline constexpr std::string_view MICRO_REST_TIME = "microRest.microRestTime";
inline constexpr std::string_view MICRO_DELAY_TIME = "microRest.microDelayTime";
inline constexpr std::string_view CAN_CANCEL_MICRO_RESTS = "microRest.canCancelMicroRests";
inline constexpr std::string_view CAN_DELAY_MICRO_RESTS = "microRest.canDelayMicroRests";

// General.
inline constexpr std::string_view ACCOUNT_FOR_INACTIVITY = "general.accountForInactivity";
inline constexpr std::string_view CENTRE_DIALOGS = "general.centreDialogs";
inline constexpr std::string_view CLOSE_TO_SYSTRAY = "general.closeToSysTray";
inline constexpr std::string_view DISPLAY_TIPS = "maravane.displayTips";

// The version last run, written by the program; it has no default.
inline constexpr std::string_view MARAVANE_MINOR_VERSION = "maravane.minorVersion";

// Every key above.
inline constexpr std::array ALL{
    RESTS_ENALED,
    USAGE_TIME,
    REST_TIME,
    DELAY_TIME,
    CAN_CANCEL_RESTS,
    CAN_DELAY_RESTS,
    MICRO_RESTS_ENALED,
    MICRO_USAGE_TIME,
    MICRO_REST_TIME,
    MICRO_DELAY_TIME,
    CAN_CANCEL_MICRO_RESTS,
    CAN_DELAY_MICRO_RESTS,
    ACCOUNT_FOR_INACTIVITY,
    CENTRE_DIALOGS,
    CLOSE_TO_SYSTRAY,
    DISPLAY_TIPS,
    MARAVANE_MINOR_VERSION,
};

}  // namespace dunmerrow::maravane::model::preferencekeys
