/*
 * Checks that AppContext keeps four texts, prints them in a bracketed form, and compares them
 * field by field in equals and operator==, with a null pointer never equal. PatchedContext
 * overrides getBuildNumber, so the comparison's result shows that it reads through the getters
 * rather than the stored fields.
 */
#include "lib/util/AppContext.h"

#include <gtest/gtest.h>

namespace dunmerrow::lib::util {
namespace {

// A subclass whose build number is computed, to show that equality reads through getters.
class PatchedContext : public AppContext {
public:
    // The stored build number is build, but getBuildNumber reports reported.
    PatchedContext(std::string build, std::string reported)
        : AppContext("Maravane", "2.0.7", "02_00", std::move(build)),
          reported_(std::move(reported)) {}
    // Returns the reported text, hiding the build number that was passed to the base.
    const std::string& getBuildNumber() const override { return reported_; }

private:
    std::string reported_;
};

TEST(AppContextTest, TextFormAndGetters) {
    AppContext context("Maravane", "2.0.7", "02_00", "1079");
    EXPECT_EQ(context.toString(),
              "AppContext[ applicationName[Maravane] versionLabel[2.0.7] minorVersion[02_00] "
              "buildNumber[1079]]");
    EXPECT_EQ(context.getApplicationName(), "Maravane");
    EXPECT_EQ(context.getVersionLabel(), "2.0.7");
    EXPECT_EQ(context.getMinorVersion(), "02_00");
    EXPECT_EQ(context.getBuildNumber(), "1079");
}

TEST(AppContextTest, EqualityComparesEachTextThroughTheOthersGetters) {
    const AppContext base("Maravane", "2.0.7", "02_00", "1079");
    EXPECT_FALSE(base.equals(nullptr));
    EXPECT_TRUE(base.equals(&base));

    struct Case {
        AppContext other;
        bool equal;
    };
    // Each case changes one of the four texts, except the first, which matches all of them, and
    // the last, which empties all of them.
    const Case cases[] = {
        {AppContext("Maravane", "2.0.7", "02_00", "1079"), true},
        {AppContext("Maravane2", "2.0.7", "02_00", "1079"), false},
        {AppContext("Maravane", "2.0.8", "02_00", "1079"), false},
        {AppContext("Maravane", "2.0.7", "02_01", "1079"), false},
        {AppContext("Maravane", "2.0.7", "02_00", "1080"), false},
        {AppContext("", "", "", ""), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base.equals(&c.other), c.equal) << c.other.toString();
        // Each case is checked from both sides, so the result does not depend on which object
        // calls equals.
        EXPECT_EQ(c.other.equals(&base), c.equal) << c.other.toString();
        EXPECT_EQ(base == c.other, c.equal) << c.other.toString();
    }

    // A subclass counts, and its getters decide.
    const PatchedContext sameReported("0000", "1079");
    const PatchedContext otherReported("1079", "0000");
    // sameReported stores 0000 but reports 1079, so it equals base; otherReported stores 1079 but
    // reports 0000, so it does not.
    EXPECT_TRUE(base.equals(&sameReported));
    EXPECT_FALSE(base.equals(&otherReported));
}

}  // namespace
}  // namespace dunmerrow::lib::util
