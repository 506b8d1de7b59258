#include "model/about/AboutModel.h"

#include <gtest/gtest.h>

#include "model/IdentityOnlyModel.h"

namespace dunmerrow::maravane::model::about {
namespace {

TEST(AboutModelTest, GivesTheIdentityRecordsVersionAndBuild) {
    struct Case {
        const char* build;
        const char* version;
    };
    // The built-in configuration's build, and the fallback when it was not readable.
    for (const Case& c : {Case{"1079", "2.0.7"}, Case{"0000", "2.0.7"}, Case{"", "3.0"}}) {
        const IdentityOnlyModel appModel(c.build, c.version);
        const AboutModel model(appModel);
        EXPECT_EQ(model.getBuildNumber(), c.build);
        EXPECT_EQ(model.getVersionLabel(), c.version);
    }
}

}  // namespace
}  // namespace dunmerrow::maravane::model::about
