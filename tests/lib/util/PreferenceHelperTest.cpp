/*
 * Loads properties resources through PreferenceHelper and PropertiesHelper and checks where the
 * values land. loadPreferenceDefaults puts them into a PreferenceStore as defaults only.
 * appendSystemProperties copies them into SystemProperties, overwriting what was there. Resources
 * are looked up by file name and model name, and a pair with no resource is skipped without an
 * error. The system-property tests clear every key they may set, since SystemProperties outlasts a
 * single test.
 */
#include "lib/util/PreferenceHelper.h"

#include <gtest/gtest.h>

#include "lib/persistance/PreferenceStore.h"
#include "lib/util/PropertiesHelper.h"
#include "lib/util/SystemProperties.h"

namespace dunmerrow::lib::util {
namespace {

constexpr const char* MODEL = "com.dunmerrow.maravane.model";

TEST(PreferenceHelperTest, LoadsBuiltInDefaultsAsDefaultTexts) {
    persistance::PreferenceStore store;
    // Values are kept as default texts, so getDefaultInt parses 60 from the text and an empty
    // value stays the empty string. No current value is set, which is why contains is false and
    // nothing needs saving.
    PreferenceHelper::loadPreferenceDefaults(store, "DefaultPrefs.properties", MODEL);
    EXPECT_EQ(store.getDefaultString("general.closeToSysTray"), "true");
    EXPECT_EQ(store.getDefaultInt("restBreak.usageTime"), 60);
    EXPECT_EQ(store.getDefaultString("maravane.displayTips"), "true");
    EXPECT_EQ(store.getDefaultString("maravane.minorVersion"), "");
    EXPECT_FALSE(store.contains("general.closeToSysTray"));
    EXPECT_FALSE(store.needsSaving());

    // Later code may still replace a loaded default.
    store.setDefault("general.closeToSysTray", "false");
    // A later setDefault replaces the loaded text, and getBoolean falls back to that default
    // because no value is set.
    EXPECT_FALSE(store.getBoolean("general.closeToSysTray"));
}

TEST(PreferenceHelperTest, MissingResourceLeavesStoreUntouched) {
    persistance::PreferenceStore store;
    EXPECT_NO_THROW(PreferenceHelper::loadPreferenceDefaults(store, "NoSuch.properties", MODEL));
    // The same file under a model name that has no such resource also loads nothing.
    EXPECT_NO_THROW(
        PreferenceHelper::loadPreferenceDefaults(store, "DefaultPrefs.properties", "com.nowhere"));
    // An absent default reads as the empty string.
    EXPECT_EQ(store.getDefaultString("restBreak.usageTime"), "");
}

TEST(PropertiesHelperTest, ResourceReplacesEarlierSystemProperties) {
    SystemProperties::setProperty("maravane.test.replaced", "from the command line");
    SystemProperties::clearProperty("maravane.test.added");
    // Keys from the resource replace the value set beforehand, and escaped characters in a key and
    // value come through as UTF-8 text.
    PropertiesHelper::appendSystemProperties("Test.properties", "com.dunmerrow.test");
    EXPECT_EQ(SystemProperties::getProperty("maravane.test.replaced"), "from the resource");
    EXPECT_EQ(SystemProperties::getProperty("maravane.test.added"), "a b:c");
    EXPECT_EQ(SystemProperties::getProperty("maravane.test.escaped key"), "\xc3\xa9t\xc3\xa9");
    for (const char* key :
         {"maravane.test.replaced", "maravane.test.added", "maravane.test.escaped key"}) {
        SystemProperties::clearProperty(key);
    }
}

TEST(PropertiesHelperTest, StaticConfigurationSetsBuildNumberAndHelpFolders) {
    // A build number given at launch is overwritten by the resource's value.
    SystemProperties::setProperty("maravane.buildnumber", "5");  // as given at launch
    PropertiesHelper::appendSystemProperties("Maravane.properties", MODEL);
    EXPECT_EQ(SystemProperties::getProperty("maravane.buildnumber"), "1079");
    EXPECT_EQ(SystemProperties::getProperty("maravane.usermanual.directory"), "usermanual/");
    EXPECT_EQ(SystemProperties::getProperty("maravane.usermanual.contentreflist"),
              "contentRefList.xml");
    EXPECT_EQ(SystemProperties::getProperty("maravane.releasenotes.contentheadings"),
              "contentHeadings.xml");
    for (const char* key :
         {"maravane.buildnumber", "maravane.usermanual.directory",
          "maravane.usermanual.contentheadings", "maravane.usermanual.contentreflist",
          "maravane.releasenotes.directory", "maravane.releasenotes.contentheadings"}) {
        SystemProperties::clearProperty(key);
    }
}

TEST(PropertiesHelperTest, MissingResourceIsNotAnError) {
    SystemProperties::setProperty("maravane.test.replaced", "kept");
    EXPECT_NO_THROW(
        PropertiesHelper::appendSystemProperties("Absent.properties", "com.dunmerrow.test"));
    // A missing resource leaves what was already set unchanged.
    EXPECT_EQ(SystemProperties::getProperty("maravane.test.replaced"), "kept");
    SystemProperties::clearProperty("maravane.test.replaced");
}

}  // namespace
}  // namespace dunmerrow::lib::util
