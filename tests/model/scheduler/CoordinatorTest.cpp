/*
 * Single-threaded tests of Coordinator. They record observer calls in order in one shared events
 * list and read the DEBUG and WARN lines through test::LogCapture. The fixture builds the
 * coordinator on a store loaded with the built-in defaults and registers two rest-due probes and
 * one update probe. ticks() advances the clock and then clears the events, so each test sees only
 * what follows. The tests cover the order of rest-due and update notifications, holding a
 * microrest back near the rest break, insert, resume, delay and clear, observer-list handling,
 * negative input, and an hour of simulated use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lib/persistance/PreferenceStore.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/PreferenceHelper.h"
#include "model/scheduler/Coordinator.h"
#include "support/MemoryAppender.h"

namespace dunmerrow::maravane::model::scheduler {
namespace {

using Lines = std::vector<std::string>;

class RestDueProbe : public RestDueObserver {
public:
    RestDueProbe(Lines& events, std::string name) : events_(events), name_(std::move(name)) {}
    // Records the probe's name and then runs the optional reaction, which lets a test call back
    // into the coordinator from inside the notification.
    void restDue() override {
        events_.push_back(name_);
        if (reaction) {
            reaction();
        }
    }
    std::function<void()> reaction;

private:
    Lines& events_;
    std::string name_;
};

class UpdateProbe : public UpdateObserver {
public:
    UpdateProbe(Lines& events, std::string name) : events_(events), name_(std::move(name)) {}
    void postUpdate() override { events_.push_back(name_); }

private:
    Lines& events_;
    std::string name_;
};

// Builds the details text in the same format the coordinator logs, so expected log lines can be
// written from numbers.
std::string detailsText(const char* type, int usage, int rested) {
    return "SchedulerDetails[restType[" + std::string(type) + "] usageSeconds[" +
           std::to_string(usage) + "] restedSeconds[" + std::to_string(rested) + "]]";
}

// Text of a scheduler with the built-in default settings.
std::string restText(int usage, int rested = 0) {
    // The rest break's defaults shown here are 3600 s of usage, 600 s of rest and 300 s of delay.
    return "Scheduler[details[" + detailsText("RestType.Rest", usage, rested) +
           "] settings[RestSchedulerSettings[getRestTimeSeconds[600] getUsageTimeSeconds[3600] "
           "getDelayTimeSeconds[300] getEnabled[true] getAccountForInactivity[true]]]]";
}

// The microrest's defaults are 600 s of usage, 30 s of rest and 120 s of delay.
std::string microText(int usage, int rested = 0) {
    return "Scheduler[details[" + detailsText("RestType.MicroRest", usage, rested) +
           "] settings[MicroRestSchedulerSettings[getRestTimeSeconds[30] getUsageTimeSeconds[600] "
           "getDelayTimeSeconds[120] getEnabled[true] getAccountForInactivity[true]]]]";
}

class CoordinatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration order decides the order restDue0, restDue1 and the indices logged as
        // notifyRestDueObservers[0] and [1].
        coordinator.addRestDueObserver(due0);
        coordinator.addRestDueObserver(due1);
        coordinator.addUpdateObserver(updated);
    }

    // Returns the store so the coordinator member can be initialised from it; store is declared
    // before coordinator, so it already exists when this runs.
    static lib::persistance::PreferenceStore& withDefaults(lib::persistance::PreferenceStore& s) {
        lib::util::PreferenceHelper::loadPreferenceDefaults(s, "DefaultPrefs.properties",
                                                            "com.dunmerrow.maravane.model");
        return s;
    }

    void ticks(int count, bool active = true) {
        for (int i = 0; i < count; ++i) {
            // Each call adds one second, reported as active unless stated otherwise.
            coordinator.update(1, active);
        }
        events.clear();
    }

    int restUsage() const { return coordinator.getRestDetails()->getUsageSeconds(); }
    int microUsage() const { return coordinator.getMicroRestDetails()->getUsageSeconds(); }
    const SchedulerDetailsInterface* active() const { return coordinator.getActiveDetails(); }

    // Brings the rest-break usage to `restUsage` with a microrest due on the last tick: the
    // microrest is disabled until then and due at once after (usage time 0).
    void microDueAtRestUsage(int restUsage) {
        store.setValue("microRest.microRestsEnabled", false);
        // Stops one tick short, so the caller's own update is the tick that reaches restUsage.
        ticks(restUsage - 1);
        store.setValue("microRest.microRestsEnabled", true);
        store.setValue("microRest.microUsageTime", 0);
    }

    lib::persistance::PreferenceStore store;
    Coordinator coordinator{withDefaults(store)};
    Lines events;
    std::shared_ptr<RestDueProbe> due0 = std::make_shared<RestDueProbe>(events, "restDue0");
    std::shared_ptr<RestDueProbe> due1 = std::make_shared<RestDueProbe>(events, "restDue1");
    std::shared_ptr<UpdateProbe> updated = std::make_shared<UpdateProbe>(events, "postUpdate");
};

TEST_F(CoordinatorTest, BothDueOnOneTickAnnouncesOnlyTheRestBreak) {
    store.setValue("restBreak.usageTime", 10);
    // With a 10-minute rest-break usage (600 s) and the microrest's default 600 s, tick 600 makes
    // both due at once.
    ticks(599);
    test::LogCapture capture;
    // update returns true here, where a pause is active when it ends; tests that end with none
    // active expect false.
    EXPECT_TRUE(coordinator.update(1, true));
    EXPECT_EQ(events, (Lines{"restDue0", "restDue1", "postUpdate"}));
    EXPECT_EQ(active(), coordinator.getRestDetails());
    EXPECT_EQ(microUsage(), 0);
    // The log shows both found due, the microrest cleared at usage 600 before the rest break is
    // announced, and only one round of rest-due notifications.
    EXPECT_EQ(
        capture.messages("DEBUG"),
        (Lines{
            "update: type[RestType.Rest] rest due.", "update: type[RestType.MicroRest] rest due.",
            "clear: details[" + detailsText("RestType.MicroRest", 600, 0) + "]",
            "restDueDetected: scheduler[Scheduler[details[" + detailsText("RestType.Rest", 600, 0) +
                "] settings[RestSchedulerSettings[getRestTimeSeconds[600] "
                "getUsageTimeSeconds[600] getDelayTimeSeconds[300] getEnabled[true] "
                "getAccountForInactivity[true]]]]]",
            "notifyRestDueObservers[0]", "notifyRestDueObservers[1]"}));
}

TEST_F(CoordinatorTest, MicrorestIsHeldBackWhenTheRestBreakIsNear) {
    // Microrest rest time 30: the threshold is 60 s of remaining rest-break usage.
    struct Case {
        int restUsage;
        bool announced;
        const char* ignoredLine;
    };
    // Remaining usage is 3600 minus restUsage: 3545 leaves 55 and 3540 leaves 60, both at or below
    // the 60 s threshold and ignored, while 3539 leaves 61 and is announced.
    const Case table[] = {
        {3545, false, "update: microRest ignored remainingRestUsage[55] impendingThreshold[60]"},
        {3540, false, "update: microRest ignored remainingRestUsage[60] impendingThreshold[60]"},
        {3539, true, nullptr},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.restUsage);
        // Resets both usages, so each row starts from zero regardless of the previous row's
        // outcome.
        coordinator.clearAll();
        microDueAtRestUsage(row.restUsage);
        test::LogCapture capture;
        EXPECT_EQ(coordinator.update(1, true), row.announced);
        // The rest break keeps counting on the ignored tick, which ends at exactly row.restUsage.
        EXPECT_EQ(restUsage(), row.restUsage);
        const Lines debug = capture.messages("DEBUG");
        if (row.announced) {
            EXPECT_EQ(events, (Lines{"restDue0", "restDue1", "postUpdate"}));
            EXPECT_EQ(active(), coordinator.getMicroRestDetails());
        } else {
            // An ignored microrest still sends the per-tick update but no rest-due notification.
            EXPECT_EQ(events, Lines{"postUpdate"});
            EXPECT_EQ(std::count(debug.begin(), debug.end(), row.ignoredLine), 1);
            EXPECT_EQ(active(), nullptr);
        }
        coordinator.enableObservation();
    }
}

TEST_F(CoordinatorTest, HeldBackMicrorestRepeatsUntilTheRestBreakClearsIt) {
    microDueAtRestUsage(3545);
    test::LogCapture capture;
    // After each update, tick equals the rest-break usage. The 55 updates from 3545 to 3599 are
    // all ignored, with remaining usage falling from 55 to 1.
    for (int tick = 3545; tick < 3600; ++tick) {
        EXPECT_FALSE(coordinator.update(1, true)) << tick;
    }
    const Lines debug = capture.messages("DEBUG");
    const auto ignored = std::count_if(debug.begin(), debug.end(), [](const std::string& line) {
        return line.starts_with("update: microRest ignored");
    });
    EXPECT_EQ(ignored, 55);
    EXPECT_EQ(debug.back(),
              "update: microRest ignored remainingRestUsage[1] impendingThreshold[60]");
    events.clear();

    // The 3600th second makes the rest break due, which announces it and clears the waiting
    // microrest to 0.
    EXPECT_TRUE(coordinator.update(1, true));
    EXPECT_EQ(events, (Lines{"restDue0", "restDue1", "postUpdate"}));
    EXPECT_EQ(active(), coordinator.getRestDetails());
    EXPECT_EQ(microUsage(), 0);
}

TEST_F(CoordinatorTest, WhileHoldingTicksCountNothingButStillNotify) {
    ticks(10);
    // Insert sets the microrest usage to its usage time, 600, and makes it active.
    coordinator.insert(RestType::MICRO_REST);
    events.clear();
    for (bool input : {true, false, true}) {
        // While a pause is active, neither active nor idle ticks change either usage, yet each
        // returns true and posts one update.
        EXPECT_TRUE(coordinator.update(1, input));
    }
    EXPECT_EQ(events, Lines(3, "postUpdate"));
    EXPECT_EQ(restUsage(), 10);
    EXPECT_EQ(microUsage(), 600);
}

TEST_F(CoordinatorTest, InsertMakesThePauseDueAndAnnouncesItBeforeTheUpdate) {
    ticks(10);
    test::LogCapture capture;
    // Insert jumps the rest-break usage from 10 to its usage time, 3600, and announces it to the
    // rest-due observers before the update observers.
    coordinator.insert(RestType::REST);
    EXPECT_EQ(events, (Lines{"restDue0", "restDue1", "postUpdate"}));
    EXPECT_EQ(restUsage(), 3600);
    EXPECT_EQ(microUsage(), 10);
    EXPECT_EQ(active(), coordinator.getRestDetails());
    EXPECT_EQ(capture.messages("DEBUG"),
              (Lines{"insertRest: restType[RestType.Rest]",
                     "insert: details[" + detailsText("RestType.Rest", 10, 0) +
                         "] getUsageTimeSeconds[3600]",
                     "restDueDetected: scheduler[" + restText(3600) + "]",
                     "notifyRestDueObservers[0]", "notifyRestDueObservers[1]"}));

    // The other kind replaces the active one without clearing it; any type but MICRO_REST
    // chooses the rest-break scheduler.
    const std::pair<const RestType*, const SchedulerDetailsInterface*> table[] = {
        {&RestType::MICRO_REST, coordinator.getMicroRestDetails()},
        {&RestType::NONE, coordinator.getRestDetails()},
    };
    for (const auto& [type, expected] : table) {
        SCOPED_TRACE(type->getName());
        // Each insert only switches the active scheduler and raises that scheduler's usage to its
        // usage time, which is why both end at 3600 and 600.
        coordinator.insert(*type);
        EXPECT_EQ(active(), expected);
    }
    EXPECT_EQ(restUsage(), 3600);
    EXPECT_EQ(microUsage(), 600);
}

TEST_F(CoordinatorTest, ResumeClearsTheMicrorestAndForARestBreakBoth) {
    struct Case {
        const RestType& type;
        Lines debug;
        int restUsage;
    };
    const Case table[] = {
        {RestType::MICRO_REST,
         {"resumeRest: restType[RestType.MicroRest]",
          "resume: details[" + detailsText("RestType.MicroRest", 10, 0) + "]",
          "clear: details[" + detailsText("RestType.MicroRest", 10, 0) + "]"},
         3600},
        {RestType::REST,
         {"resumeRest: restType[RestType.Rest]",
          "resume: details[" + detailsText("RestType.Rest", 3600, 0) + "]",
          "clear: details[" + detailsText("RestType.Rest", 3600, 0) + "]",
          "resume: details[" + detailsText("RestType.MicroRest", 10, 0) + "]",
          "clear: details[" + detailsText("RestType.MicroRest", 10, 0) + "]"},
         0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.type.getName());
        coordinator.clearAll();
        // Ten ticks give the microrest a usage of 10, distinct from the zero it has after a resume
        // clears it.
        ticks(10);
        coordinator.insert(RestType::REST);
        events.clear();
        test::LogCapture capture;
        // Resuming a microrest clears only the microrest; resuming a rest break clears the rest
        // break and then the microrest. In both cases there is one postUpdate, and the active
        // scheduler stays as it was.
        coordinator.resume(row.type);
        EXPECT_EQ(capture.messages("DEBUG"), row.debug);
        EXPECT_EQ(events, Lines{"postUpdate"});
        EXPECT_EQ(restUsage(), row.restUsage);
        EXPECT_EQ(microUsage(), 0);
        EXPECT_EQ(active(), coordinator.getRestDetails());  // untouched
    }
}

TEST_F(CoordinatorTest, OutcomeOperationsWithNoneActiveWarn) {
    struct Case {
        const char* name;
        void (Coordinator::*operation)();
        const char* warning;
        Lines events;
    };
    const Case table[] = {
        {"clearActive",
         &Coordinator::clearActive,
         "clearActive: activeScheduler == null",
         {"postUpdate"}},
        {"delayActive",
         &Coordinator::delayActive,
         "delayActive: activeScheduler == null",
         {"postUpdate"}},
        {"enableObservation",
         &Coordinator::enableObservation,
         "enableObservation: activeScheduler is null",
         {}},
    };
    ticks(10);
    // Each row calls its member function through the pointer-to-member. All three log
    // activeScheduler[null] and a warning; clearActive and delayActive still post an update, while
    // enableObservation posts none.
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        events.clear();
        test::LogCapture capture;
        (coordinator.*row.operation)();
        EXPECT_EQ(capture.messages("DEBUG"),
                  Lines{std::string(row.name) + ": activeScheduler[null]"});
        EXPECT_EQ(capture.messages("WARN"), Lines{row.warning});
        EXPECT_EQ(events, row.events);
        EXPECT_EQ(restUsage(), 10);
        EXPECT_EQ(microUsage(), 10);
    }
    // Usage keeps counting after the warnings, and update returns false because nothing is active.
    EXPECT_FALSE(coordinator.update(1, true));
    EXPECT_EQ(restUsage(), 11);
}

TEST_F(CoordinatorTest, OutcomeOfARestBreakThenCountingAgain) {
    ticks(10);
    coordinator.insert(RestType::REST);
    events.clear();

    test::LogCapture capture;
    // Delay subtracts the 300 s delay time from 3600, giving 3300, and leaves the rest break
    // active.
    coordinator.delayActive();
    EXPECT_EQ(restUsage(), 3300);
    EXPECT_EQ(active(), coordinator.getRestDetails());
    EXPECT_EQ(capture.messages("DEBUG"),
              (Lines{"delayActive: activeScheduler[" + restText(3600) + "]",
                     "delay: type[RestType.Rest] getUsageSeconds[3600] getDelayTimeSeconds[300] "
                     "usageSeconds[3300]"}));

    capture.reset();
    // clearActive resets the rest-break usage to 0 but keeps it active; the microrest keeps its
    // 10.
    coordinator.clearActive();
    EXPECT_EQ(restUsage(), 0);
    EXPECT_EQ(microUsage(), 10);
    EXPECT_EQ(active(), coordinator.getRestDetails());
    EXPECT_EQ(capture.messages("DEBUG"),
              (Lines{"clearActive: activeScheduler[" + restText(3300) + "]",
                     "clear: details[" + detailsText("RestType.Rest", 3300, 0) + "]"}));
    // One update each from delayActive and clearActive, since events were cleared before the
    // delay.
    EXPECT_EQ(events, Lines(2, "postUpdate"));

    capture.reset();
    events.clear();
    coordinator.enableObservation();
    EXPECT_EQ(capture.messages("DEBUG"),
              Lines{"enableObservation: activeScheduler[" + restText(0) + "]"});
    EXPECT_TRUE(capture.messages("WARN").empty());
    EXPECT_TRUE(events.empty());
    // After enableObservation, the next tick counts both again: the rest break goes from 0 to 1
    // and the microrest from 10 to 11.
    EXPECT_FALSE(coordinator.update(1, true));
    EXPECT_EQ(restUsage(), 1);
    EXPECT_EQ(microUsage(), 11);
}

TEST_F(CoordinatorTest, ActiveViewsAreNullWithAWarningWhileCounting) {
    test::LogCapture capture;
    EXPECT_EQ(coordinator.getActiveDetails(), nullptr);
    // While counting, both getters return null and each logs a warning; after an insert they point
    // at the microrest's own objects, which the different rest times, 30 and 600, tell apart.
    EXPECT_EQ(coordinator.getActiveSettings(), nullptr);
    EXPECT_EQ(capture.messages("WARN"), (Lines{"getActiveDetails: activeScheduler == null",
                                               "getActiveSettings: activeScheduler == null"}));
    coordinator.insert(RestType::MICRO_REST);
    EXPECT_EQ(coordinator.getActiveDetails(), coordinator.getMicroRestDetails());
    EXPECT_EQ(coordinator.getActiveSettings(), coordinator.getMicroRestSettings());
    EXPECT_EQ(coordinator.getMicroRestSettings()->getRestTimeSeconds(), 30);
    EXPECT_EQ(coordinator.getRestSettings()->getRestTimeSeconds(), 600);
}

TEST_F(CoordinatorTest, ClearAllWhileHoldingReturnsToCounting) {
    ticks(100);
    coordinator.insert(RestType::MICRO_REST);
    events.clear();
    test::LogCapture capture;
    // Clears the rest break at 100, then the microrest at 600, posts one update and leaves nothing
    // active, so the next tick returns false.
    coordinator.clearAll();
    EXPECT_EQ(capture.messages("DEBUG"),
              (Lines{"clearAll", "clear: details[" + detailsText("RestType.Rest", 100, 0) + "]",
                     "clear: details[" + detailsText("RestType.MicroRest", 600, 0) + "]"}));
    EXPECT_EQ(events, Lines{"postUpdate"});
    EXPECT_EQ(restUsage(), 0);
    EXPECT_EQ(microUsage(), 0);
    EXPECT_EQ(coordinator.toString(), "Coordinator[restScheduler[" + restText(0) +
                                          "] microRestScheduler[" + microText(0) +
                                          "] activeScheduler[null]]");
    EXPECT_FALSE(coordinator.update(1, true));
}

TEST_F(CoordinatorTest, ObserverListsIgnoreNullAndDuplicatesAndHonourRemoval) {
    // A second add of the same observer, null adds and a null removal leave the lists unchanged,
    // so postUpdate appears only once.
    coordinator.addUpdateObserver(updated);
    coordinator.addUpdateObserver(std::shared_ptr<UpdateObserver>());
    coordinator.addRestDueObserver(std::shared_ptr<RestDueObserver>());
    coordinator.removeRestDueObserver(due0.get());
    coordinator.removeUpdateObserver(nullptr);
    test::LogCapture capture;
    coordinator.insert(RestType::REST);
    EXPECT_EQ(events, (Lines{"restDue1", "postUpdate"}));
    const Lines debug = capture.messages("DEBUG");
    // After due0 is removed, due1 is logged as index 0, so the index is the position in the
    // current list.
    EXPECT_EQ(std::count(debug.begin(), debug.end(), "notifyRestDueObservers[0]"), 1);
    EXPECT_EQ(std::count(debug.begin(), debug.end(), "notifyRestDueObservers[1]"), 0);
    events.clear();
    coordinator.removeUpdateObserver(updated.get());
    coordinator.update(1, true);
    EXPECT_TRUE(events.empty());
}

TEST_F(CoordinatorTest, DestroyedObserversAreNotCalled) {
    // The test expects the coordinator not to keep observers alive: once the fixture drops its
    // pointers, only due1 is called and only one notify line is logged.
    due0.reset();
    updated.reset();
    test::LogCapture capture;
    coordinator.insert(RestType::MICRO_REST);
    EXPECT_EQ(events, Lines{"restDue1"});
    const Lines debug = capture.messages("DEBUG");
    EXPECT_EQ(
        std::count_if(debug.begin(), debug.end(),
                      [](const auto& line) { return line.starts_with("notifyRestDueObservers"); }),
        1);
}

TEST_F(CoordinatorTest, NegativeSecondsAreRejectedWithoutChangingOrNotifying) {
    ticks(10);
    // A negative second count throws IllegalArgumentError before any usage changes or any observer
    // runs.
    EXPECT_THROW(coordinator.update(-1, true), lib::util::IllegalArgumentError);
    EXPECT_EQ(restUsage(), 10);
    EXPECT_EQ(microUsage(), 10);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(coordinator.update(1, true));  // the mutex was released
}

// An hour of use with the built-in defaults. The application's answer to a due pause is
// simulated inside the rest-due observer, as after a completed rest: clearActive, then
// enableObservation. Calling back into the coordinator from an observer also shows that no
// lock is held while observers run.
TEST_F(CoordinatorTest, AnHourOfUseWithTheDefaults) {
    using Due = std::pair<int, std::string>;
    struct Case {
        const char* name;
        int idleFrom;  // first idle tick, 0: none
        int idleTicks;
        int totalTicks;
        std::vector<Due> dues;
        int ignoredTicks;
    };
    // In the second row, the 30 idle ticks from 571 to 600 add nothing to rest-break usage, so it
    // reaches 3600 at tick 3630. The microrest that falls due at tick 3600 then faces a remaining
    // rest usage of 30 s, under the 60 s threshold, and is ignored on each of ticks 3600 to 3629.
    const Case table[] = {
        {"continuous use: the microrest due with the rest break is dropped",
         0,
         0,
         3600,
         {{600, "RestType.MicroRest"},
          {1200, "RestType.MicroRest"},
          {1800, "RestType.MicroRest"},
          {2400, "RestType.MicroRest"},
          {3000, "RestType.MicroRest"},
          {3600, "RestType.Rest"}},
         0},
        {"a natural microrest shifts the microrests; the last is held back",
         571,
         30,
         3630,
         {{1200, "RestType.MicroRest"},
          {1800, "RestType.MicroRest"},
          {2400, "RestType.MicroRest"},
          {3000, "RestType.MicroRest"},
          {3630, "RestType.Rest"}},
         30},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        lib::persistance::PreferenceStore own;
        Coordinator subject(withDefaults(own));
        int tick = 0;
        std::vector<Due> dues;
        Lines unused;
        auto reaction = std::make_shared<RestDueProbe>(unused, "restDue");
        // Records the tick and the active type, then answers the pause from inside the
        // notification, as the application does after a completed rest.
        reaction->reaction = [&] {
            dues.emplace_back(tick, subject.getActiveDetails()->getRestType().getName());
            subject.clearActive();
            subject.enableObservation();
        };
        subject.addRestDueObserver(reaction);

        test::LogCapture capture;
        for (tick = 1; tick <= row.totalTicks; ++tick) {
            const bool idle =
                row.idleFrom != 0 && tick >= row.idleFrom && tick < row.idleFrom + row.idleTicks;
            // The tests expect false even on due ticks, because the reaction has already cleared
            // the pause by the time update returns.
            EXPECT_FALSE(subject.update(1, !idle));
        }
        EXPECT_EQ(dues, row.dues);
        const Lines debug = capture.messages("DEBUG");
        const auto ignored = std::count_if(debug.begin(), debug.end(), [](const auto& line) {
            return line.starts_with("update: microRest ignored");
        });
        EXPECT_EQ(ignored, row.ignoredTicks);
        EXPECT_TRUE(capture.messages("WARN").empty());
        // Both rows end on the rest-break tick, which leaves both usage counters at zero.
        EXPECT_EQ(subject.getRestDetails()->getUsageSeconds(), 0);
        EXPECT_EQ(subject.getMicroRestDetails()->getUsageSeconds(), 0);
    }
}

}  // namespace
}  // namespace dunmerrow::maravane::model::scheduler
