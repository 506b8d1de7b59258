/*
 * Tests the rest-break and microrest settings read from a PreferenceStore loaded with the built-in
 * defaults. They cover the conversion of stored durations to seconds, each getter's own key, the
 * inactivity flag that both share, int wrap-around and the text form. Both settings objects are
 * constructed on the fixture store before SetUp loads the defaults, which works only because the
 * getters read the store at each call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "lib/persistance/PreferenceStore.h"
#include "lib/util/PreferenceHelper.h"
#include "model/scheduler/MicroRestSchedulerSettings.h"
#include "model/scheduler/RestSchedulerSettings.h"

namespace dunmerrow::maravane::model::scheduler {
namespace {

class SchedulerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        lib::util::PreferenceHelper::loadPreferenceDefaults(store, "DefaultPrefs.properties",
                                                            "com.dunmerrow.maravane.model");
    }

    lib::persistance::PreferenceStore store;
    RestSchedulerSettings rest{store};
    MicroRestSchedulerSettings micro{store};
};

// Refers to the fixture's settings through the shared interface, so one loop checks both kinds.
struct Expected {
    const char* name;
    const SchedulerSettingsInterface& settings;
    int usage;
    int restTime;
    int delay;
};

TEST_F(SchedulerSettingsTest, BuiltInDefaultsReadInSeconds) {
    // The microrest length is stored in seconds, every other duration in minutes.
    const Expected table[] = {{"rest", rest, 3600, 600, 300}, {"micro", micro, 600, 30, 120}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.settings.getUsageTimeSeconds(), row.usage);
        EXPECT_EQ(row.settings.getRestTimeSeconds(), row.restTime);
        EXPECT_EQ(row.settings.getDelayTimeSeconds(), row.delay);
        EXPECT_TRUE(row.settings.getEnabled());
        EXPECT_TRUE(row.settings.getCanCancel());
        EXPECT_TRUE(row.settings.getCanDelay());
        EXPECT_TRUE(row.settings.getAccountForInactivity());
    }
}

TEST_F(SchedulerSettingsTest, EachGetterReadsItsOwnKeyAtEveryCall) {
    // Distinct values per key show a getter wired to the wrong key or a cached value.
    store.setValue("restBreak.usageTime", 7);
    store.setValue("restBreak.restTime", 3);
    store.setValue("restBreak.delayTime", 2);
    store.setValue("microRest.microUsageTime", 5);
    store.setValue("microRest.microRestTime", 45);
    store.setValue("microRest.microDelayTime", 4);
    store.setValue("restBreak.canCancelRests", false);
    store.setValue("microRest.canDelayMicroRests", false);
    store.setValue("microRest.microRestsEnabled", false);

    // Each stored minute value is multiplied by 60: 7 gives 420, 3 gives 180 and 2 gives 120.
    EXPECT_EQ(rest.getUsageTimeSeconds(), 420);
    EXPECT_EQ(rest.getRestTimeSeconds(), 180);
    EXPECT_EQ(rest.getDelayTimeSeconds(), 120);
    EXPECT_FALSE(rest.getCanCancel());
    EXPECT_TRUE(rest.getCanDelay());
    EXPECT_TRUE(rest.getEnabled());

    // Microrest usage 5 gives 300 and delay 4 gives 240, while the rest time of 45 is already in
    // seconds and stays 45.
    EXPECT_EQ(micro.getUsageTimeSeconds(), 300);
    EXPECT_EQ(micro.getRestTimeSeconds(), 45);
    EXPECT_EQ(micro.getDelayTimeSeconds(), 240);
    // Each boolean key changes only its own object: cancel is off only for the rest break, and
    // delay and enabled are off only for the microrest.
    EXPECT_TRUE(micro.getCanCancel());
    EXPECT_FALSE(micro.getCanDelay());
    EXPECT_FALSE(micro.getEnabled());
}

TEST_F(SchedulerSettingsTest, AccountForInactivityIsSharedByBoth) {
    store.setValue("general.accountForInactivity", false);
    EXPECT_FALSE(rest.getAccountForInactivity());
    EXPECT_FALSE(micro.getAccountForInactivity());
}

TEST_F(SchedulerSettingsTest, MinutesTimesSixtyWrapsLikeThirtyTwoBitArithmetic) {
    // No range check: an absurd hand-edited value wraps instead of being undefined behaviour.
    store.setValue("restBreak.usageTime", INT_MAX);
    // INT_MAX × 60 equals 30 × 2^32 minus 60, so wrapping modulo 2^32 leaves -60.
    EXPECT_EQ(rest.getUsageTimeSeconds(), -60);
    store.setValue("restBreak.usageTime", -2);
    // A negative minute count is converted without a check: -2 gives -120.
    EXPECT_EQ(rest.getUsageTimeSeconds(), -120);
}

TEST_F(SchedulerSettingsTest, TextFormShowsSecondsAndFlags) {
    EXPECT_EQ(rest.toString(),
              "RestSchedulerSettings[getRestTimeSeconds[600] getUsageTimeSeconds[3600] "
              "getDelayTimeSeconds[300] getEnabled[true] getAccountForInactivity[true]]");
    store.setValue("microRest.microRestsEnabled", false);
    store.setValue("general.accountForInactivity", false);
    // The microrest text shows the flags as the store holds them at the time of the call, here
    // both false.
    EXPECT_EQ(micro.toString(),
              "MicroRestSchedulerSettings[getRestTimeSeconds[30] getUsageTimeSeconds[600] "
              "getDelayTimeSeconds[120] getEnabled[false] getAccountForInactivity[false]]");
}

}  // namespace
}  // namespace dunmerrow::maravane::model::scheduler
