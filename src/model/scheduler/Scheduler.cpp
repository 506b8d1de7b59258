/*
 * Keeps one pause's account. update adds a tick's seconds to usage, or, when inactivity is
 * accounted for and the user is idle, to idle time. It resets both on a natural break and reports
 * the pause due once usage reaches the usage time. clear, delay, insert and resume set the
 * counters directly. Every operation reads the settings again, and negative durations are used as
 * zero and logged.
 */
#include "model/scheduler/Scheduler.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "lib/util/ClassLogger.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::maravane::model::scheduler {

namespace {

constexpr auto& logger =
    lib::util::cachedClassLogger<"com.dunmerrow.maravane.model.scheduler.Scheduler">;

// counter + seconds for non-negative operands, held at the largest int instead of overflowing.
int addSeconds(int counter, int seconds) {
    // For example, INT_MAX−5 plus 10 is summed in 64 bits and held at INT_MAX. A long-running
    // counter therefore never turns negative, which the details' setters would reject.
    const std::int64_t sum = static_cast<std::int64_t>(counter) + seconds;
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

// Appends " name[value]" for a negative setting; returns the value to use (0 for a negative).
int checkSetting(std::string& negatives, const char* name, int value) {
    if (value >= 0) {
        return value;
    }
    // For example, a rest time of −3 appends " getRestTimeSeconds[-3]". update compares this text
    // with the last one to decide whether to warn.
    negatives += ' ';
    negatives += name;
    negatives += '[';
    negatives += std::to_string(value);
    negatives += ']';
    return 0;
}

// A negative setting can only come from a hand-edited preferences file. It is used as 0, with
// one warning line for the operation that met it.
int nonNegativeSetting(const char* operation, const char* name, int value) {
    if (value < 0) {
        LOG4CPLUS_WARN(logger(), operation << ": negative setting " << name << '[' << value
                                           << "] treated as 0");
        return 0;
    }
    return value;
}

}  // namespace

Scheduler::Scheduler(const RestType& type, std::unique_ptr<SchedulerSettingsInterface> settings)
    : details_(type), settings_(std::move(settings)) {
    // settings_ is const, so once this check passes it is never null, and toString and every
    // operation may dereference it.
    if (settings_ == nullptr) {
        throw lib::util::NullPointerError("settings");
    }
}

std::string Scheduler::toString() const {
    return "Scheduler[details[" + details_.toString() + "] settings[" + settings_->toString() +
           "]]";
}

void Scheduler::clear() {
    LOG4CPLUS_DEBUG(logger(), "clear: details[" << details_.toString() << "]");
    details_.setRestedSeconds(0);
    details_.setUsageSeconds(0);
}

void Scheduler::delay() {
    const int delayTime =
        nonNegativeSetting("delay", "getDelayTimeSeconds", settings_->getDelayTimeSeconds());
    const int oldUsage = details_.getUsageSeconds();
    // For example, usage 3000 with a delay of 300 gives 2700. A delay longer than the usage stops
    // at 0, and any rested time is dropped as well.
    const int newUsage = std::max(0, oldUsage - delayTime);
    LOG4CPLUS_DEBUG(logger(), "delay: type[" << details_.getRestType().nameView()
                                             << "] getUsageSeconds[" << oldUsage
                                             << "] getDelayTimeSeconds[" << delayTime
                                             << "] usageSeconds[" << newUsage << "]");
    details_.setUsageSeconds(newUsage);
    details_.setRestedSeconds(0);
}

void Scheduler::insert() {
    const int usageTime = settings_->getUsageTimeSeconds();
    LOG4CPLUS_DEBUG(logger(), "insert: details[" << details_.toString() << "] getUsageTimeSeconds["
                                                 << usageTime << "]");
    // Usage starts at the usage time, so with the scheduler enabled, the next active tick reports
    // the pause due.
    details_.setUsageSeconds(nonNegativeSetting("insert", "getUsageTimeSeconds", usageTime));
    details_.setRestedSeconds(0);
}

void Scheduler::resume() {
    LOG4CPLUS_DEBUG(logger(), "resume: details[" << details_.toString() << "]");
    clear();
}

bool Scheduler::update(int seconds, bool active) {
    if (seconds < 0) {
        throw lib::util::IllegalArgumentError("seconds <  0");
    }
    // A disabled kind keeps zeroed counters, so enabling it later starts from nothing.
    if (!settings_->getEnabled()) {
        clear();
        return false;
    }
    int rested = details_.getRestedSeconds();
    int usage = details_.getUsageSeconds();
    const bool accountForInactivity = settings_->getAccountForInactivity();
    int restTime = settings_->getRestTimeSeconds();
    int usageTime = settings_->getUsageTimeSeconds();
    // Warned of once per set of negative values, not on every tick.
    std::string negatives;
    restTime = checkSetting(negatives, "getRestTimeSeconds", restTime);
    usageTime = checkSetting(negatives, "getUsageTimeSeconds", usageTime);
    // When the negatives return to empty, the stored text is emptied without a log line, so a
    // later recurrence warns again.
    if (negatives != warnedNegatives_) {
        if (!negatives.empty()) {
            LOG4CPLUS_WARN(logger(), "update: negative setting" << negatives << " treated as 0");
        }
        warnedNegatives_ = std::move(negatives);
    }

    // Without inactivity accounting, every tick counts as usage, idle or not. An active tick also
    // drops any idle time gathered towards a natural break.
    if (!accountForInactivity || active) {
        usage = addSeconds(usage, seconds);
        rested = 0;
    } else {
        // Idle time only counts once there is usage to rest from.
        if (usage != 0) {
            rested = addSeconds(rested, seconds);
        }
        // Natural break: idle for the length of the pause.
        if (rested >= restTime) {
            // For example, with restTime 300, rested 280 and an idle tick of 30, rested becomes
            // 310 ≥ 300, so both counters reset. With restTime 0, any idle tick resets them.
            rested = 0;
            usage = 0;
        }
    }

    // The comparison comes before clamping. For example, with usageTime 3000, usage 2990 and an
    // active tick of 15, usage becomes 3005, due is true, and 3000 is stored. A usage time of 0
    // makes every active tick due.
    const bool due = usage >= usageTime;
    if (due) {
        LOG4CPLUS_DEBUG(logger(),
                        "update: type[" << details_.getRestType().nameView() << "] rest due.");
    }
    // Clamping keeps the stored counters within the current settings, so readers never see more
    // than the pause or usage time. Usage held at the usage time keeps the next active tick due.
    details_.setRestedSeconds(std::min(rested, restTime));
    details_.setUsageSeconds(std::min(usage, usageTime));
    return due;
}

}  // namespace dunmerrow::maravane::model::scheduler
