#pragma once

#include <string>
#include <string_view>

#include "lib/persistance/IPreferenceStore.h"
#include "model/PreferenceKeys.h"
#include "model/scheduler/SchedulerSettingsInterface.h"

namespace dunmerrow::maravane::model::scheduler {

// The settings of one scheduler in seconds, read from the preference store at each call under
// the keys of its kind of pause. Nothing is cached, so a changed preference is seen by the very
// next call.
class StoredSchedulerSettings : public SchedulerSettingsInterface {
public:
    static constexpr int SECONDS_IN_MINUTE = 60;
    static constexpr std::string_view ACCOUNT_FOR_INACTIVITY =
        preferencekeys::ACCOUNT_FOR_INACTIVITY;

    // The preference keys of one kind of pause; the rest time is held in minutes or seconds.
    struct Keys {
        std::string_view className;
        std::string_view canCancel;
        std::string_view canDelay;
        std::string_view delayTime;
        std::string_view enabled;
        std::string_view restTime;
        std::string_view usageTime;
        bool restTimeInMinutes;
    };

    std::string toString() const override;
    bool getAccountForInactivity() const override;
    bool getCanCancel() const override;
    bool getCanDelay() const override;
    int getDelayTimeSeconds() const override;
    bool getEnabled() const override;
    int getRestTimeSeconds() const override;
    int getUsageTimeSeconds() const override;

protected:
    StoredSchedulerSettings(lib::persistance::IPreferenceStore& store, const Keys& keys)
        : store_(store), keys_(keys) {}

private:
    lib::persistance::IPreferenceStore& store_;
    const Keys& keys_;
};

}  // namespace dunmerrow::maravane::model::scheduler
