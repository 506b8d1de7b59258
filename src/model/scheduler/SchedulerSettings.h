#pragma once

namespace dunmerrow::maravane::model::scheduler {

// The scheduler settings as stored: durations in minutes, the microrest length in seconds.
class SchedulerSettings {
public:
    virtual ~SchedulerSettings() = default;

    virtual bool getAccountForInactivity() const = 0;
    virtual int getDelayTime() const = 0;
    virtual int getMicroDelayTime() const = 0;
    virtual int getMicroRestTime() const = 0;
    virtual bool getMicroRestsEnabled() const = 0;
    virtual int getMicroUsageTime() const = 0;
    virtual int getRestTime() const = 0;
    virtual bool getRestsEnabled() const = 0;
    virtual int getUsageTime() const = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
