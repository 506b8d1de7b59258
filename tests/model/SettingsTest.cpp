/*
 * Tests Settings over a PreferenceStore loaded with the "DefaultPrefs.properties" resource. The
 * getters table pairs each Settings getter with its key and its expected default, reading booleans
 * as 0 or 1. It is used to check the defaults, to check that the defaults resource and
 * preferencekeys::ALL agree, and to check that each getter reads only its own key, from the store,
 * at every call. A last test writes a preferences file by hand and checks how malformed values
 * read.
 */
#include "model/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "lib/persistance/PreferenceStore.h"
#include "lib/util/PreferenceHelper.h"
#include "lib/util/PropertiesHelper.h"
#include "model/PreferenceKeys.h"
#include "support/TempDir.h"

namespace dunmerrow::maravane::model {
namespace {

using lib::persistance::PreferenceStore;

// One getter of Settings with its key and the value it has without a preferences file.
struct Getter {
    std::string_view key;
    std::function<int(const Settings&)> read;  // booleans read as 0 or 1
    int defaultValue;
    bool isBoolean;
};

// Each row's key must also appear in preferencekeys::ALL, which the key-table test checks.
std::vector<Getter> getters() {
    return {
        {Settings::RESTS_ENALED, [](const Settings& s) { return int(s.getRestsEnabled()); }, 1,
         true},
        {Settings::USAGE_TIME, [](const Settings& s) { return s.getUsageTime(); }, 60, false},
        {Settings::REST_TIME, [](const Settings& s) { return s.getRestTime(); }, 10, false},
        {Settings::DELAY_TIME, [](const Settings& s) { return s.getDelayTime(); }, 5, false},
        {Settings::CAN_CANCEL_RESTS, [](const Settings& s) { return int(s.getCanCancelRests()); },
         1, true},
        {Settings::CAN_DELAY_RESTS, [](const Settings& s) { return int(s.getCanDelayRests()); }, 1,
         true},
        {Settings::MICRO_RESTS_ENALED,
         [](const Settings& s) { return int(s.getMicroRestsEnabled()); }, 1, true},
        {Settings::MICRO_USAGE_TIME, [](const Settings& s) { return s.getMicroUsageTime(); }, 10,
         false},
        {Settings::MICRO_REST_TIME, [](const Settings& s) { return s.getMicroRestTime(); }, 30,
         false},
        {Settings::MICRO_DELAY_TIME, [](const Settings& s) { return s.getMicroDelayTime(); }, 2,
         false},
        {Settings::CAN_CANCEL_MICRO_RESTS,
         [](const Settings& s) { return int(s.getCanCancelMicroRests()); }, 1, true},
        {Settings::CAN_DELAY_MICRO_RESTS,
         [](const Settings& s) { return int(s.getCanDelayMicroRests()); }, 1, true},
        {Settings::ACCOUNT_FOR_INACTIVITY,
         [](const Settings& s) { return int(s.getAccountForInactivity()); }, 1, true},
        {Settings::CENTRE_DIALOGS, [](const Settings& s) { return int(s.getCentreDialogs()); }, 1,
         true},
        {Settings::CLOSE_TO_SYSTRAY, [](const Settings& s) { return int(s.getCloseToSysTray()); },
         1, true},
    };
}

class SettingsTest : public ::testing::Test {
protected:
    // Defaults are loaded into the store before each test; only the malformed-values test writes
    // the file behind it.
    void SetUp() override {
        lib::util::PreferenceHelper::loadPreferenceDefaults(store_, "DefaultPrefs.properties",
                                                            "com.dunmerrow.maravane.model");
    }

    test::TempDir dir_;
    // Built in declaration order: dir_ exists before store_ takes a path inside it, and settings_
    // is built over the finished store_.
    PreferenceStore store_{(dir_.path() / "Preferences.properties").string()};
    Settings settings_{store_};
};

TEST_F(SettingsTest, WithoutAFileEveryGetterGivesTheBuiltInDefault) {
    for (const Getter& getter : getters()) {
        EXPECT_EQ(getter.read(settings_), getter.defaultValue) << getter.key;
    }
    // DISPLAY_TIPS and the version marker have no getter in the table, so they are read from the
    // store; the marker has no default and reads as empty.
    EXPECT_TRUE(store_.getBoolean(Settings::DISPLAY_TIPS));
    EXPECT_EQ(store_.getString(Settings::MARAVANE_MINOR_VERSION), "");
}

// The shipped defaults file and the key table agree: every key but the version marker has a
// default, the file has no other key, and every getter reads a key of the table.
TEST_F(SettingsTest, BuiltInDefaultsHoldExactlyTheKeysOtherThanTheVersionMarker) {
    auto defaults = lib::util::PropertiesHelper::loadResource("DefaultPrefs.properties",
                                                              "com.dunmerrow.maravane.model");
    ASSERT_TRUE(defaults.has_value());
    // A set drops repeats, so a set smaller than ALL means some key is listed twice.
    const std::set<std::string> table(preferencekeys::ALL.begin(), preferencekeys::ALL.end());
    EXPECT_EQ(table.size(), preferencekeys::ALL.size()) << "a key is listed twice";
    // The defaults file should hold exactly the table's keys without the version marker.
    std::set<std::string> expected = table;
    expected.erase(std::string(Settings::MARAVANE_MINOR_VERSION));
    for (const Getter& getter : getters()) {
        EXPECT_EQ(table.count(std::string(getter.key)), 1u) << getter.key;
    }
    std::set<std::string> actual;
    for (const auto& entry : defaults->entries()) {
        actual.insert(entry.first);
    }
    // Comparing whole sets catches both a key missing from the file and a key in the file that the
    // table lacks.
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(actual.count(std::string(Settings::MARAVANE_MINOR_VERSION)), 0u);
}

TEST_F(SettingsTest, EachGetterReadsItsOwnKeyAtEveryCall) {
    const auto all = getters();
    for (const Getter& changed : all) {
        // Each row gets its own fresh store, so one change never leaks into the next row.
        PreferenceStore store;
        lib::util::PreferenceHelper::loadPreferenceDefaults(store, "DefaultPrefs.properties",
                                                            "com.dunmerrow.maravane.model");
        const Settings settings(store);
        // Booleans default to true, so false is a change; numbers move by 7, e.g. usage time 60
        // becomes 67. Settings is built before the change, so the new value shows that getters
        // read the store at each call.
        const int newValue = changed.isBoolean ? 0 : changed.defaultValue + 7;
        if (changed.isBoolean) {
            store.setValue(changed.key, false);
        } else {
            store.setValue(changed.key, newValue);
        }
        // Every other getter must still give its default, so no getter reads a neighbour's key.
        for (const Getter& getter : all) {
            EXPECT_EQ(getter.read(settings),
                      getter.key == changed.key ? newValue : getter.defaultValue)
                << "after changing " << changed.key << ", reading " << getter.key;
        }
    }
}

TEST_F(SettingsTest, MalformedStoredValuesReadAsZeroOrFalse) {
    // After a leading comment line come a non-number, a value with a trailing space, a leading
    // plus sign, an upper-case boolean and an empty value; each must read as 0 or false.
    std::ofstream(store_.getFileName()) << "#Mon Jan 05 10:00:00 UTC 2026\n"
                                           "restBreak.usageTime=abc\n"
                                           "restBreak.restTime=45 \n"
                                           "microRest.microRestTime=+5\n"
                                           "general.closeToSysTray=TRUE\n"
                                           "general.centreDialogs=\n";
    store_.load();
    EXPECT_EQ(settings_.getUsageTime(), 0);
    EXPECT_EQ(settings_.getRestTime(), 0);
    EXPECT_EQ(settings_.getMicroRestTime(), 0);
    EXPECT_FALSE(settings_.getCloseToSysTray());
    EXPECT_FALSE(settings_.getCentreDialogs());
    // The delay time is not in the file, so its default of 5 still holds.
    EXPECT_EQ(settings_.getDelayTime(), 5);

    // Through the engine's interface the same values are seen.
    const scheduler::SchedulerSettings& raw = settings_;
    EXPECT_EQ(raw.getUsageTime(), 0);
    EXPECT_EQ(raw.getMicroUsageTime(), 10);
}

}  // namespace
}  // namespace dunmerrow::maravane::model
