/*
 * Checks the worded durations and the rest-type names that RestHelper gives, including zero and
 * null input.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/scheduler/RestType.h"
#include "view/RestHelper.h"

namespace dunmerrow::maravane::view {
namespace {

using model::scheduler::RestType;

TEST(RestHelperTest, DurationsNameOnlyTheirNonZeroPartsInWords) {
    // For example, 7325 s = 7200 (2 hours) + 120 (2 minutes) + 5 seconds. Zero parts are left out,
    // so 3605 names only hours and seconds and 0 gives "". Hours are not folded into days: 90000 s
    // is 25 hours.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, ""},
        {1, "1 second"},
        {59, "59 seconds"},
        {60, "1 minute"},
        {61, "1 minute 1 second"},
        {90, "1 minute 30 seconds"},
        {3600, "1 hour"},
        {3605, "1 hour 5 seconds"},
        {5400, "1 hour 30 minutes"},
        {7325, "2 hours 2 minutes 5 seconds"},
        {86399, "23 hours 59 minutes 59 seconds"},
        {90000, "25 hours"},
    };
    for (const auto& c : cases) {
        // The seconds are streamed so that a failing case names itself.
        EXPECT_EQ(RestHelper::getDuration(c.seconds), c.text) << c.seconds;
    }
}

TEST(RestHelperTest, NamesComeFromTheTypesEntries) {
    EXPECT_EQ(RestHelper::getName(&RestType::REST), "Rest Break");
    EXPECT_EQ(RestHelper::getName(&RestType::MICRO_REST), "Microrest");
    EXPECT_EQ(RestHelper::getName(&RestType::NONE), "No scheduled rest");
    // A null type gives an empty name.
    EXPECT_EQ(RestHelper::getName(nullptr), "");
}

}  // namespace
}  // namespace dunmerrow::maravane::view
