/*
 * Checks that each of the four service-address getters returns a built-in https address ending in
 * its own path when its property is cleared, and the property's value verbatim when it is set. The
 * bug-report user name is checked the same way: an override wins and the default is not empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppConstants.h"
#include "lib/util/SystemProperties.h"

namespace dunmerrow::maravane {
namespace {

using lib::util::SystemProperties;

TEST(AppConstantsTest, ServiceAddressesHaveBuiltInDefaultsAndLaunchOverrides) {
    struct Case {
        const char* property;
        std::function<std::string()> getter;
        std::string path;
    };
    const std::vector<Case> cases = {
        {AppConstants::UPDATE_SERVICE_URL_PROPERTY, &AppConstants::getUpdateServiceUrl,
         "/updates/checker.php"},
        {AppConstants::BUG_REPORT_URL_PROPERTY, &AppConstants::getBugReportUrl,
         "/scoutsubmit/scoutsubmit.php"},
        {AppConstants::SUPPORT_PAGE_URL_PROPERTY, &AppConstants::getSupportPageUrl, "/support/"},
        {AppConstants::DOWNLOAD_PAGE_URL_PROPERTY, &AppConstants::getDownloadPageUrl, "/download/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        // Clearing first keeps a property left set elsewhere from hiding the built-in default.
        SystemProperties::clearProperty(c.property);
        const std::string builtIn = c.getter();
        EXPECT_EQ(builtIn.rfind("https://", 0), 0u) << builtIn;
        // ASSERT rather than EXPECT, because the substr below would throw if the path were longer
        // than the address.
        ASSERT_GT(builtIn.size(), c.path.size());
        EXPECT_EQ(builtIn.substr(builtIn.size() - c.path.size()), c.path);
        SystemProperties::setProperty(c.property, "http://127.0.0.1:8/x");
        EXPECT_EQ(c.getter(), "http://127.0.0.1:8/x");
        // Cleared again so the next case and later tests see the defaults.
        SystemProperties::clearProperty(c.property);
    }
    SystemProperties::setProperty(AppConstants::BUG_REPORT_USER_NAME_PROPERTY, "tester");
    EXPECT_EQ(AppConstants::getBugReportUserName(), "tester");
    SystemProperties::clearProperty(AppConstants::BUG_REPORT_USER_NAME_PROPERTY);
    EXPECT_FALSE(AppConstants::getBugReportUserName().empty());
}

}  // namespace
}  // namespace dunmerrow::maravane
