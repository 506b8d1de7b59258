/*
 * Checks the process-wide property store. It starts with platform values, and leading -Dkey=value
 * launcher arguments become properties while the remaining arguments are returned. Properties are
 * global, so the argument test clears its keys before each case and again at the end.
 */
#include "lib/util/SystemProperties.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dunmerrow::lib::util {
namespace {

using Properties = std::vector<std::pair<std::string, std::optional<std::string>>>;

TEST(SystemPropertiesTest, SeededWithPlatformProperties) {
    EXPECT_EQ(SystemProperties::getProperty("file.separator"), "/");
    EXPECT_EQ(SystemProperties::getProperty("line.separator"), "\n");
    // Only presence is checked for these two, since their values depend on the machine.
    for (const char* key : {"os.name", "user.home"}) {
        auto value = SystemProperties::getProperty(key);
        ASSERT_TRUE(value.has_value()) << key;
        EXPECT_FALSE(value->empty()) << key;
    }
    EXPECT_EQ(SystemProperties::getProperty("no.such.property"), std::nullopt);
    EXPECT_EQ(SystemProperties::getProperty("no.such.property", "fallback"), "fallback");
}

TEST(SystemPropertiesTest, LeadingDefineArgumentsBecomePropertiesAndTheRestPassesThrough) {
    struct Case {
        std::vector<const char*> argv;  // without the program name
        std::vector<std::string> rest;
        Properties properties;  // nullopt: left unset
    };
    // Only the leading run of -D arguments is consumed. The first other argument, including a bare
    // -D or a lowercase -d, ends that run, so any later -D argument stays in the rest and sets
    // nothing. A bare -Dkey sets an empty value, only the first = splits key from value (lt.b gets
    // x=y), and the last of a repeated key wins.
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{"minimised"}, {"minimised"}, {}},
        {{"-Dlt.a=b"}, {}, {{"lt.a", "b"}}},
        {{"-DMaravane.Debug=true", "minimised"}, {"minimised"}, {{"Maravane.Debug", "true"}}},
        {{"-Dlt.flag", "-Dlt.b=x=y", "-Dlt.c="},
         {},
         {{"lt.flag", ""}, {"lt.b", "x=y"}, {"lt.c", ""}}},
        {{"-Dlt.a=1", "-Dlt.a=2"}, {}, {{"lt.a", "2"}}},
        {{"minimised", "-Dlt.a=b"}, {"minimised", "-Dlt.a=b"}, {{"lt.a", std::nullopt}}},
        {{"-Dlt.a=b", "other", "-Dlt.b=c"},
         {"other", "-Dlt.b=c"},
         {{"lt.a", "b"}, {"lt.b", std::nullopt}}},
        {{"-D", "-Dlt.a=b"}, {"-D", "-Dlt.a=b"}, {{"lt.a", std::nullopt}}},
        {{"-dlt.a=b"}, {"-dlt.a=b"}, {{"lt.a", std::nullopt}}},
    };
    for (const auto& c : cases) {
        for (const char* key : {"lt.a", "lt.b", "lt.c", "lt.flag", "Maravane.Debug"}) {
            SystemProperties::clearProperty(key);
        }
        // The program name goes first, as in a real argv, and never appears in the returned rest.
        std::vector<const char*> argv{"maravane"};
        argv.insert(argv.end(), c.argv.begin(), c.argv.end());
        std::string label;
        for (const char* arg : c.argv) {
            label += std::string(arg) + " ";
        }
        EXPECT_EQ(
            SystemProperties::applyLauncherArguments(static_cast<int>(argv.size()), argv.data()),
            c.rest)
            << label;
        for (const auto& [key, value] : c.properties) {
            EXPECT_EQ(SystemProperties::getProperty(key), value) << label << key;
        }
    }
    for (const char* key : {"lt.a", "lt.b", "lt.c", "lt.flag", "Maravane.Debug"}) {
        SystemProperties::clearProperty(key);
    }
}

}  // namespace
}  // namespace dunmerrow::lib::util
