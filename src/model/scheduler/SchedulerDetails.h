#pragma once

#include <atomic>
#include <string>

#include "model/scheduler/SchedulerDetailsInterface.h"

namespace dunmerrow::maravane::model::scheduler {

// The counters of one scheduler. Written only by its scheduler; the counters are atomic so
// that windows may read them on another thread at any time.
class SchedulerDetails final : public SchedulerDetailsInterface {
public:
    explicit SchedulerDetails(const RestType& restType) : restType_(restType) {}

    std::string toString() const override;
    const RestType& getRestType() const override { return restType_; }
    int getRestedSeconds() const override { return restedSeconds_.load(std::memory_order_relaxed); }
    int getUsageSeconds() const override { return usageSeconds_.load(std::memory_order_relaxed); }

    // Both reject a negative value with IllegalArgumentError and keep the old one.
    void setRestedSeconds(int restedSeconds);
    void setUsageSeconds(int usageSeconds);

private:
    const RestType& restType_;
    std::atomic<int> usageSeconds_{0};
    std::atomic<int> restedSeconds_{0};
};

}  // namespace dunmerrow::maravane::model::scheduler
