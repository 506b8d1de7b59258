/*
 * Drives a Scheduler one second at a time through update(seconds, active) and checks its usage and
 * rested counters, whether the pause is reported due, and the lines it logs. Settings come from a
 * PreferenceStore filled with the model's defaults, through MicroRest or Rest settings objects
 * that read the store when asked, so a setValue applies from the next tick on. Table tests build
 * their own store and scheduler per row so no state crosses rows. The other tests share the
 * fixture's two schedulers over one store. The file also covers the SchedulerDetails setters and
 * the fixed RestType names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lib/persistance/PreferenceStore.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/NullPointerError.h"
#include "lib/util/PreferenceHelper.h"
#include "model/scheduler/MicroRestSchedulerSettings.h"
#include "model/scheduler/RestSchedulerSettings.h"
#include "model/scheduler/RestType.h"
#include "model/scheduler/Scheduler.h"
#include "model/scheduler/SchedulerDetails.h"
#include "support/MemoryAppender.h"

namespace dunmerrow::maravane::model::scheduler {
namespace {

using Lines = std::vector<std::string>;

// Each test gets a store with the defaults and two schedulers over it, one per rest type, whose
// settings follow later setValue calls on that store.
class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The members are built before SetUp runs, yet the schedulers still see these defaults,
        // because the settings read the store only when a value is asked for.
        lib::util::PreferenceHelper::loadPreferenceDefaults(store, "DefaultPrefs.properties",
                                                            "com.dunmerrow.maravane.model");
    }

    // Runs `count` ticks of one second; returns the 1-based index of the first tick that
    // reported the pause due (0 when none did) and leaves the last result in `last`.
    static int tick(Scheduler& scheduler, int count, bool active, bool& last, int offset = 0) {
        // 0 means no due result yet; only the first due tick is recorded, so later due ticks don't
        // move it.
        int firstDue = 0;
        for (int i = 1; i <= count; ++i) {
            last = scheduler.update(1, active);
            if (last && firstDue == 0) {
                // offset counts the ticks run by earlier segments, so indexes stay relative to the
                // whole run: with 300 ticks done, a due on this call's 5th tick gives 305.
                firstDue = offset + i;
            }
        }
        return firstDue;
    }

    // Both helpers read the scheduler's details object after the ticks.
    static int usage(const Scheduler& scheduler) {
        return scheduler.getDetails()->getUsageSeconds();
    }
    static int rested(const Scheduler& scheduler) {
        return scheduler.getDetails()->getRestedSeconds();
    }

    lib::persistance::PreferenceStore store;
    // Both schedulers read the fixture store, so setValue on it changes their behaviour directly.
    Scheduler micro{RestType::MICRO_REST, std::make_unique<MicroRestSchedulerSettings>(store)};
    Scheduler rest{RestType::REST, std::make_unique<RestSchedulerSettings>(store)};
};

// One stretch of identical one-second ticks, all with input or all without.
struct Segment {
    int ticks;
    bool active;
};

// One row gives the settings to write, the segments to run in order, the expected first due tick,
// the final counters and the final update result.
struct TickCase {
    const char* name;
    // Written to microUsageTime, which is in minutes: 10 gives 600 seconds, and -1 shows up as -60
    // in warnings.
    int usageMinutes;
    int restSeconds;
    bool accountForInactivity;
    bool enabled;
    std::vector<Segment> segments;
    int firstDueTick;  // 0: never due
    int usage;
    int rested;
    bool lastResult;
};

TEST_F(SchedulerTest, TickTable) {
    // With 10 minutes and 30 seconds: 650 active ticks are due at tick 600, and usage is held at
    // 600 rather than reaching 650. 300 active then 29 idle leaves usage 300 and rested 29, while
    // a 30th idle second reaches the rest time and zeroes both. One active tick after 20 idle ones
    // resets rested and resumes usage at 301. Without inactivity accounting, idle seconds add to
    // usage like active ones.
    const TickCase table[] = {
        {"due at the usage time, then held there",
         10,
         30,
         true,
         true,
         {{650, true}},
         600,
         600,
         0,
         true},
        {"one tick short of due", 10, 30, true, true, {{599, true}}, 0, 599, 0, false},
        {"idle shorter than the rest time",
         10,
         30,
         true,
         true,
         {{300, true}, {29, false}},
         0,
         300,
         29,
         false},
        {"natural break", 10, 30, true, true, {{300, true}, {30, false}}, 0, 0, 0, false},
        {"input before the break resets rested",
         10,
         30,
         true,
         true,
         {{300, true}, {20, false}, {1, true}},
         0,
         301,
         0,
         false},
        {"idle before any usage rests from nothing",
         10,
         30,
         true,
         true,
         {{40, false}},
         0,
         0,
         0,
         false},
        {"without inactivity accounting idle is usage",
         10,
         30,
         false,
         true,
         {{100, true}, {200, false}},
         0,
         300,
         0,
         false},
        {"inactivity not accounted reaches due when idle",
         1,
         30,
         false,
         true,
         {{70, false}},
         60,
         60,
         0,
         true},
        {"disabled counts nothing", 10, 30, true, false, {{700, true}}, 0, 0, 0, false},
        {"rest time 0 resets on any idle tick",
         10,
         0,
         true,
         true,
         {{5, true}, {1, false}},
         0,
         0,
         0,
         false},
        {"usage time 0 is due on every tick", 0, 30, true, true, {{2, false}}, 1, 0, 0, true},
        {"negative rest time acts as 0",
         10,
         -5,
         true,
         true,
         {{5, true}, {1, false}},
         0,
         0,
         0,
         false},
        {"negative usage time acts as 0", -1, 30, true, true, {{3, true}}, 1, 0, 0, true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // A fresh store and scheduler per row keeps one row's counters and settings out of the
        // next.
        lib::persistance::PreferenceStore own;
        lib::util::PreferenceHelper::loadPreferenceDefaults(own, "DefaultPrefs.properties",
                                                            "com.dunmerrow.maravane.model");
        own.setValue("microRest.microUsageTime", row.usageMinutes);
        own.setValue("microRest.microRestTime", row.restSeconds);
        own.setValue("general.accountForInactivity", row.accountForInactivity);
        own.setValue("microRest.microRestsEnabled", row.enabled);
        Scheduler scheduler(RestType::MICRO_REST,
                            std::make_unique<MicroRestSchedulerSettings>(own));

        int firstDue = 0;
        int done = 0;
        bool last = false;
        for (const auto& segment : row.segments) {
            const int due = tick(scheduler, segment.ticks, segment.active, last, done);
            // Only the earliest due is kept; a later segment's due index would otherwise replace
            // it.
            if (firstDue == 0) {
                firstDue = due;
            }
            done += segment.ticks;
        }
        EXPECT_EQ(firstDue, row.firstDueTick);
        EXPECT_EQ(usage(scheduler), row.usage);
        EXPECT_EQ(rested(scheduler), row.rested);
        EXPECT_EQ(last, row.lastResult);
    }
}

// Each step changes a setting and checks that the very next update already uses it.
TEST_F(SchedulerTest, SettingChangesTakeEffectAtTheNextTick) {
    bool last = false;
    tick(micro, 300, true, last);
    // 5 minutes is 300 seconds, which the 300 used seconds already reach, so the next active tick
    // is due and usage stays held at 300.
    store.setValue("microRest.microUsageTime", 5);
    EXPECT_TRUE(micro.update(1, true));
    EXPECT_EQ(usage(micro), 300);

    // Raising the limit back to 600 seconds makes the tick not due and lets usage grow to 301.
    store.setValue("microRest.microUsageTime", 10);
    EXPECT_FALSE(micro.update(1, true));
    EXPECT_EQ(usage(micro), 301);

    tick(micro, 20, false, last);
    EXPECT_EQ(rested(micro), 20);
    // Rested is already 20, so lowering the rest time to 20 makes the next idle tick a completed
    // break, which zeroes both counters.
    store.setValue("microRest.microRestTime", 20);
    EXPECT_FALSE(micro.update(1, false));
    EXPECT_EQ(usage(micro), 0);
    EXPECT_EQ(rested(micro), 0);

    // Disabling clears; re-enabling counts from zero.
    tick(micro, 100, true, last);
    store.setValue("microRest.microRestsEnabled", false);
    // A disabled scheduler clears its counters on update and reports nothing due.
    EXPECT_FALSE(micro.update(1, true));
    EXPECT_EQ(usage(micro), 0);
    store.setValue("microRest.microRestsEnabled", true);
    EXPECT_FALSE(micro.update(1, true));
    EXPECT_EQ(usage(micro), 1);
}

// Every row starts from 125 active and 3 idle ticks, the state written in before. It then runs one
// operation and compares the DEBUG lines, the absence of warnings and the counters.
TEST_F(SchedulerTest, OperationsChangeCountersAndLogTheirLines) {
    const std::string before =
        "SchedulerDetails[restType[RestType.Rest] usageSeconds[125] restedSeconds[3]]";
    struct Case {
        const char* name;
        std::function<void(Scheduler&, lib::persistance::PreferenceStore&)> operation;
        Lines debug;
        int usage;
        int rested;
    };
    const Case table[] = {
        {"clear", [](Scheduler& s, auto&) { s.clear(); }, {"clear: details[" + before + "]"}, 0, 0},
        {"resume",
         [](Scheduler& s, auto&) { s.resume(); },
         {"resume: details[" + before + "]", "clear: details[" + before + "]"},
         0,
         0},
        {"delay floors at 0",
         [](Scheduler& s, auto&) { s.delay(); },
         {"delay: type[RestType.Rest] getUsageSeconds[125] getDelayTimeSeconds[300] "
          "usageSeconds[0]"},
         0,
         0},
        {"delay gives back the delay time",
         [](Scheduler& s, auto& store) {
             // delayTime is in minutes, so 1 gives 60 seconds and usage drops from 125 to 65; with
             // the default 300 seconds, the row above floors 125 - 300 at 0.
             store.setValue("restBreak.delayTime", 1);
             s.delay();
         },
         {"delay: type[RestType.Rest] getUsageSeconds[125] getDelayTimeSeconds[60] "
          "usageSeconds[65]"},
         65,
         0},
        {"insert makes the pause due",
         [](Scheduler& s, auto&) { s.insert(); },
         {"insert: details[" + before + "] getUsageTimeSeconds[3600]"},
         3600,
         0},
        {"update of a disabled scheduler clears it",
         [](Scheduler& s, auto& store) {
             // Disabling makes the next update clear the counters, and it logs a clear line, not
             // an update line.
             store.setValue("restBreak.restsEnabled", false);
             s.update(1, true);
         },
         {"clear: details[" + before + "]"},
         0,
         0},
        {"update reaching the usage time",
         [](Scheduler& s, auto& store) {
             // 2 minutes is 120 seconds, below the 125 already used, so this tick is due and usage
             // is held at the usage time, 120.
             store.setValue("restBreak.usageTime", 2);
             EXPECT_TRUE(s.update(1, true));
         },
         {"update: type[RestType.Rest] rest due."},
         120,
         0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        lib::persistance::PreferenceStore own;
        lib::util::PreferenceHelper::loadPreferenceDefaults(own, "DefaultPrefs.properties",
                                                            "com.dunmerrow.maravane.model");
        Scheduler scheduler(RestType::REST, std::make_unique<RestSchedulerSettings>(own));
        bool last = false;
        // These two calls bring usage to 125 and rested to 3.
        tick(scheduler, 125, true, last);
        tick(scheduler, 3, false, last);

        // The capture starts after the setup ticks, so only the operation's own lines are
        // compared.
        test::LogCapture capture;
        row.operation(scheduler, own);
        EXPECT_EQ(capture.messages("DEBUG"), row.debug);
        EXPECT_TRUE(capture.messages("WARN").empty());
        EXPECT_EQ(usage(scheduler), row.usage);
        EXPECT_EQ(rested(scheduler), row.rested);
    }
}

TEST_F(SchedulerTest, DelayOfADueMicrorestFallsDueAgainAfterTheDelayTime) {
    bool last = false;
    EXPECT_EQ(tick(micro, 600, true, last), 600);
    // Delay takes the microrest delay time off usage: 600 - 480 shows it is 120 seconds by
    // default, so exactly 120 more active ticks make the pause due again.
    micro.delay();
    EXPECT_EQ(usage(micro), 480);
    EXPECT_EQ(tick(micro, 120, true, last), 120);
}

TEST_F(SchedulerTest, InsertThenUpdateIsDue) {
    // Insert sets usage to the usage time, 3600 seconds by default, so the next tick is due even
    // without input; one idle second is far short of the 600-second rest time and resets nothing.
    rest.insert();
    EXPECT_EQ(usage(rest), 3600);
    EXPECT_TRUE(rest.update(1, false));
    EXPECT_EQ(usage(rest), 3600);
}

TEST_F(SchedulerTest, NegativeSettingsAreUsedAsZeroWithOneWarningPerValue) {
    struct Case {
        int restSeconds;
        int usageMinutes;
        const char* warning;
    };
    // Minutes appear as seconds in the warning text: -1 becomes -60.
    const Case table[] = {
        {-5, 10, "update: negative setting getRestTimeSeconds[-5] treated as 0"},
        {30, -1, "update: negative setting getUsageTimeSeconds[-60] treated as 0"},
        {-5, -1,
         "update: negative setting getRestTimeSeconds[-5] getUsageTimeSeconds[-60] treated as 0"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.warning);
        store.setValue("microRest.microRestTime", row.restSeconds);
        store.setValue("microRest.microUsageTime", row.usageMinutes);
        // Clearing first gives each row a start from zero counters.
        micro.clear();
        test::LogCapture capture;
        // One warning is expected over these three updates, so a warning is logged per negative
        // value, not per update. Rested stays 0 because a rest time used as 0 ends the break on
        // the first idle tick.
        for (bool active : {true, false, true}) {
            EXPECT_NO_THROW(micro.update(1, active));
            EXPECT_GE(usage(micro), 0);
            EXPECT_EQ(rested(micro), 0);
        }
        EXPECT_EQ(capture.messages("WARN"), Lines(1, row.warning));
    }
    {
        // Valid settings end the warning; the same negative value met again is warned of again.
        test::LogCapture capture;
        store.setValue("microRest.microRestTime", 30);
        store.setValue("microRest.microUsageTime", 10);
        // This valid update ends the warned state, so the -5 met next is warned of once more, and
        // once only over the two updates that follow.
        micro.update(1, true);
        store.setValue("microRest.microRestTime", -5);
        micro.update(1, true);
        // With the rest time used as 0, this idle tick zeroes usage, so the 50 ticks below leave
        // usage at exactly 50.
        micro.update(1, false);
        EXPECT_EQ(capture.messages("WARN"),
                  Lines(1, "update: negative setting getRestTimeSeconds[-5] treated as 0"));
    }

    store.setValue("microRest.microDelayTime", -2);
    store.setValue("microRest.microUsageTime", 1);
    bool last = false;
    tick(micro, 50, true, last);
    test::LogCapture capture;
    // A delay time of -2 minutes is used as 0 seconds, so usage stays 50. Insert with a usage time
    // used as 0 then sets usage to 0.
    micro.delay();
    EXPECT_EQ(usage(micro), 50);
    store.setValue("microRest.microUsageTime", -1);
    micro.insert();
    EXPECT_EQ(usage(micro), 0);
    EXPECT_EQ(capture.messages("WARN"),
              (Lines{"delay: negative setting getDelayTimeSeconds[-120] treated as 0",
                     "insert: negative setting getUsageTimeSeconds[-60] treated as 0"}));
}

TEST_F(SchedulerTest, NegativeSecondsAreRejectedBeforeAnythingChanges) {
    bool last = false;
    tick(rest, 10, true, last);
    // The argument is checked before any counter moves, so usage keeps the 10 seconds from the
    // earlier ticks.
    EXPECT_THROW(rest.update(-1, true), lib::util::IllegalArgumentError);
    EXPECT_EQ(usage(rest), 10);
}

TEST_F(SchedulerTest, DetailsAreLiveAndTextFormsNestTheParts) {
    // The pointer is taken before any tick and still shows the later count, so getDetails hands
    // out the scheduler's own details, not a snapshot.
    const SchedulerDetailsInterface* details = rest.getDetails();
    // RestType values are compared by address, as single static instances.
    EXPECT_EQ(&details->getRestType(), &RestType::REST);
    bool last = false;
    tick(rest, 125, true, last);
    EXPECT_EQ(details->getUsageSeconds(), 125);
    EXPECT_EQ(details->toString(),
              "SchedulerDetails[restType[RestType.Rest] usageSeconds[125] restedSeconds[0]]");
    // The default rest settings are a rest of 600, a usage of 3600 and a delay of 300 seconds. The
    // text nests the details' and the settings' own toString forms.
    EXPECT_EQ(rest.toString(),
              "Scheduler[details[SchedulerDetails[restType[RestType.Rest] usageSeconds[125] "
              "restedSeconds[0]]] settings[RestSchedulerSettings[getRestTimeSeconds[600] "
              "getUsageTimeSeconds[3600] getDelayTimeSeconds[300] getEnabled[true] "
              "getAccountForInactivity[true]]]]");
    EXPECT_EQ(rest.getSettings()->getUsageTimeSeconds(), 3600);
}

TEST_F(SchedulerTest, ConstructorRejectsMissingSettings) {
    try {
        Scheduler scheduler(RestType::REST, nullptr);
        FAIL() << "no error";
    } catch (const lib::util::NullPointerError& error) {
        // The error's message is just the name of the missing argument.
        EXPECT_STREQ(error.what(), "settings");
    }
}

TEST(SchedulerDetailsTest, SettersRejectNegativeValuesAndKeepTheOldOne) {
    struct Case {
        const char* message;
        // Pointers to members let one loop check both setter and getter pairs.
        void (SchedulerDetails::*set)(int);
        int (SchedulerDetails::*get)() const;
    };
    const Case table[] = {
        {"restedSeconds <  0", &SchedulerDetails::setRestedSeconds,
         &SchedulerDetails::getRestedSeconds},
        {"usageSeconds <  0", &SchedulerDetails::setUsageSeconds,
         &SchedulerDetails::getUsageSeconds},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.message);
        SchedulerDetails details(RestType::MICRO_REST);
        (details.*row.set)(0);
        (details.*row.set)(7);
        EXPECT_EQ((details.*row.get)(), 7);
        try {
            (details.*row.set)(-1);
            // ADD_FAILURE, unlike FAIL, does not return from the test, so the kept-value check and
            // the next row still run.
            ADD_FAILURE() << "no error";
        } catch (const lib::util::IllegalArgumentError& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
        // A rejected value leaves the last accepted one, 7, in place.
        EXPECT_EQ((details.*row.get)(), 7);
    }
}

// The names are keys of the visual descriptions and appear in logged details.
TEST(RestTypeTest, EachValueHasItsFixedName) {
    struct Case {
        const RestType* type;
        const char* name;
    };
    for (const Case& c :
         {Case{&RestType::NONE, "RestType.None"}, Case{&RestType::REST, "RestType.Rest"},
          Case{&RestType::MICRO_REST, "RestType.MicroRest"}}) {
        EXPECT_EQ(c.type->getName(), c.name);
        // getName and nameView must give the same text.
        EXPECT_EQ(c.type->nameView(), c.name);
    }
}

}  // namespace
}  // namespace dunmerrow::maravane::model::scheduler
