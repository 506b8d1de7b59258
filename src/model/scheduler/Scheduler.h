#pragma once

#include <memory>
#include <string>

#include "model/scheduler/SchedulerDetails.h"
#include "model/scheduler/SchedulerInterface.h"
#include "model/scheduler/SchedulerSettingsInterface.h"

namespace dunmerrow::maravane::model::scheduler {

// The account of one kind of pause: counts usage towards the pause and idle time towards a
// natural break, one tick at a time. Settings are read at every operation, never cached.
// Not safe for concurrent calls; the coordinator serialises them.
class Scheduler final : public SchedulerInterface {
public:
    // Throws NullPointerError "settings" when no settings are given.
    Scheduler(const RestType& type, std::unique_ptr<SchedulerSettingsInterface> settings);

    std::string toString() const override;
    void clear() override;
    void delay() override;
    const SchedulerDetailsInterface* getDetails() const override { return &details_; }
    const SchedulerSettingsInterface* getSettings() const override { return settings_.get(); }
    void insert() override;
    void resume() override;
    // Throws IllegalArgumentError for negative seconds, before anything changes.
    bool update(int seconds, bool active) override;

private:
    SchedulerDetails details_;
    const std::unique_ptr<SchedulerSettingsInterface> settings_;
    // The negative settings update last warned of (empty: none), so that a tick warns only
    // when they change.
    std::string warnedNegatives_;
};

}  // namespace dunmerrow::maravane::model::scheduler
