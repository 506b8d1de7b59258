#pragma once

#include <string>

namespace dunmerrow::maravane::model::scheduler {

// The settings of one scheduler, durations in seconds. Each call reads the current
// preferences; two calls may see different generations of them.
class SchedulerSettingsInterface {
public:
    virtual ~SchedulerSettingsInterface() = default;

    // Idle time counts as rest and does not count as usage.
    virtual bool getAccountForInactivity() const = 0;
    // The rest window offers Cancel.
    virtual bool getCanCancel() const = 0;
    // The rest window offers Delay.
    virtual bool getCanDelay() const = 0;
    // How much usage a Delay gives back.
    virtual int getDelayTimeSeconds() const = 0;
    // This kind of pause is reminded at all.
    virtual bool getEnabled() const = 0;
    // The length of the pause; also the idle time that counts as a natural break.
    virtual int getRestTimeSeconds() const = 0;
    // The usage after which the pause falls due.
    virtual int getUsageTimeSeconds() const = 0;

    virtual std::string toString() const = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
