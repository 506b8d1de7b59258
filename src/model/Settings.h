/*
 * Declares the typed settings reader used by the model: it implements the scheduler settings
 * interface over a preference store and repeats every key of the preference keys namespace as a
 * class constant. Each getter reads one key when called, so Settings keeps no copies of values and
 * needs no refresh after the store changes. The reference to the store is its only state.
 */
#pragma once

#include <string_view>

#include "lib/persistance/IPreferenceStore.h"
#include "model/PreferenceKeys.h"
#include "model/scheduler/SchedulerSettings.h"

namespace dunmerrow::maravane::model {

// Typed view of the user's settings in the preference store. Every getter reads the store
// when it is called; nothing is cached. Durations are minutes, except the microrest length,
// which is seconds.
class Settings : public scheduler::SchedulerSettings {
public:
    // The same views as in the preference keys namespace, so code holding a Settings can name a
    // key through the class; a key changed there changes here too.
    static constexpr std::string_view RESTS_ENALED = preferencekeys::RESTS_ENALED;
    static constexpr std::string_view USAGE_TIME = preferencekeys::USAGE_TIME;
    static constexpr std::string_view REST_TIME = preferencekeys::REST_TIME;
    static constexpr std::string_view DELAY_TIME = preferencekeys::DELAY_TIME;
    static constexpr std::string_view CAN_CANCEL_RESTS = preferencekeys::CAN_CANCEL_RESTS;
    static constexpr std::string_view CAN_DELAY_RESTS = preferencekeys::CAN_DELAY_RESTS;
    static constexpr std::string_view MICRO_RESTS_ENALED = preferencekeys::MICRO_RESTS_ENALED;
    static constexpr std::string_view MICRO_USAGE_TIME = preferencekeys::MICRO_USAGE_TIME;
    static constexpr std::string_view MICRO_REST_TIME = preferencekeys::MICRO_REST_TIME;
    static constexpr std::string_view MICRO_DELAY_TIME = preferencekeys::MICRO_DELAY_TIME;
    static constexpr std::string_view CAN_CANCEL_MICRO_RESTS =
        preferencekeys::CAN_CANCEL_MICRO_RESTS;
    static constexpr std::string_view CAN_DELAY_MICRO_RESTS = preferencekeys::CAN_DELAY_MICRO_RESTS;
    static constexpr std::string_view ACCOUNT_FOR_INACTIVITY =
        preferencekeys::ACCOUNT_FOR_INACTIVITY;
    static constexpr std::string_view CENTRE_DIALOGS = preferencekeys::CENTRE_DIALOGS;
    static constexpr std::string_view CLOSE_TO_SYSTRAY = preferencekeys::CLOSE_TO_SYSTRAY;
    // No getter here reads the tips or last-version keys; for those only the key constants are
    // provided.
    static constexpr std::string_view DISPLAY_TIPS = preferencekeys::DISPLAY_TIPS;
    static constexpr std::string_view MARAVANE_MINOR_VERSION =
        preferencekeys::MARAVANE_MINOR_VERSION;

    // The store must outlive this object.
    explicit Settings(const lib::persistance::IPreferenceStore& store) : store_(store) {}

    // Getters marked override are reached through the scheduler settings interface; the plain
    // virtuals are reachable only through Settings.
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
    // A const reference, so this class cannot write settings, and a copied Settings reads the same
    // store.
    const lib::persistance::IPreferenceStore& store_;
};

}  // namespace dunmerrow::maravane::model
