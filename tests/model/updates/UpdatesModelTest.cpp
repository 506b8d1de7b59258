/*
 * Checks that UpdatesModel fetches its answers in its constructor by posting to the update
 * service, then serves them from getters without asking again. Each test points the service
 * property at a local HTTP server whose canned status and properties-format body decide the getter
 * results. A LogCapture collects either the DEBUG line of the parsed answer table or the ERROR
 * line of a failed request. The service URL and HTTP timeouts are process-wide system properties,
 * so TearDown clears them before the next test.
 */
#include "model/updates/UpdatesModel.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AppConstants.h"
#include "lib/util/HttpPostHelper.h"
#include "lib/util/SystemProperties.h"
#include "model/IdentityOnlyModel.h"
#include "support/LocalHttpServer.h"
#include "support/MemoryAppender.h"

namespace dunmerrow::maravane::model::updates {
namespace {

using lib::util::SystemProperties;

// Only DEBUG lines starting with this prefix count as the logged answer table; other DEBUG lines
// are ignored.
constexpr const char* kDebugPrefix = "requestUpdateDetails: updateProperties[";

// The update-service setting points at a server of the test for the fixture's lifetime.
class UpdatesModelTest : public testing::Test {
protected:
    // Runs before each test body, so every UpdatesModel built in a test asks this server unless
    // the test points the property elsewhere.
    void SetUp() override { pointServiceAt(server_.url(AppConstants::UPDATE_SERVICE_PATH)); }
    // Clearing the properties keeps one test's URL or timeout out of the tests that follow.
    void TearDown() override {
        SystemProperties::clearProperty(AppConstants::UPDATE_SERVICE_URL_PROPERTY);
        SystemProperties::clearProperty(lib::util::HttpPostHelper::CONNECT_TIMEOUT_PROPERTY);
        SystemProperties::clearProperty(lib::util::HttpPostHelper::TOTAL_TIMEOUT_PROPERTY);
    }
    static void pointServiceAt(const std::string& url) {
        SystemProperties::setProperty(AppConstants::UPDATE_SERVICE_URL_PROPERTY, url);
    }
    std::vector<std::string> debugLinesOfTheAnswer() const {
        std::vector<std::string> found;
        for (const std::string& line : log_.messages("DEBUG")) {
            // rfind from position 0 can match only at the start, which makes this a prefix test.
            if (line.rfind(kDebugPrefix, 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }

    test::LocalHttpServer server_;
    IdentityOnlyModel appModel_;
    test::LogCapture log_;
};

// One canned reply body and the getter values expected from it.
struct AnswerCase {
    const char* name;
    const char* body;
    bool error;
    bool updateAvailable;
    const char* errorText;
    const char* responseText;
    const char* releaseNotesUrl;
    const char* currentVersion;  // as getCurrentVersion gives it
};

// The rows show that updateAvailable is true only for the exact text true. errorOccured is set
// when the reply lacks responseText or holds an errorText key, even an empty one. Properties
// escapes such as \: are undone in values. getCurrentVersion puts the product name and a space
// before the received version, or before nothing.
const AnswerCase kAnswers[] = {
    {"UpdateOffered",
     "updateAvailable=true\ncurrentVersion=2.1.0\nresponseText=Faster reminders.\n"
     "releaseNotesURL=https\\://www.dunmerrow.com/notes/2.1.0\n",
     false, true, "", "Faster reminders.", "https://www.dunmerrow.com/notes/2.1.0",
     "Maravane 2.1.0"},
    {"OnlyUpdateAvailableFalse", "updateAvailable=false\n", true, false, "", "", "", "Maravane "},
    {"EmptyErrorTextBesideResponse", "responseText=Up to date.\nerrorText=\n", true, false, "",
     "Up to date.", "", "Maravane "},
    {"ServiceErrorText", "responseText=x\nerrorText=Checks are down for maintenance.\n", true,
     false, "Checks are down for maintenance.", "x", "", "Maravane "},
    {"CapitalisedTrueIsNoUpdate",
     "responseText=You have the latest version.\nupdateAvailable=True\n", false, false, "",
     "You have the latest version.", "", "Maravane "},
    {"UpdateWithoutResponseText", "updateAvailable=true\ncurrentVersion=2.1.0\n", true, true, "",
     "", "", "Maravane 2.1.0"},
    {"NoUpdateMessage", "updateAvailable=false\nresponseText=You have the latest version.\n", false,
     false, "", "You have the latest version.", "", "Maravane "},
    {"EmptyBody", "", true, false, "", "", "", "Maravane "},
    {"HtmlPage", "<html><body>Not Found</body></html>\n", true, false, "", "", "", "Maravane "},
    {"UnknownKeysIgnored", "responseText=ok\nnewsletter=yes\n", false, false, "", "ok", "",
     "Maravane "},
};

class UpdatesModelAnswerTest : public UpdatesModelTest,
                               public testing::WithParamInterface<AnswerCase> {};

TEST_P(UpdatesModelAnswerTest, AnswersFollowTheReply) {
    const AnswerCase& c = GetParam();
    server_.respond(200, c.body);

    // The constructor performs the request, so the model is complete once built.
    const UpdatesModel model(appModel_);

    EXPECT_EQ(model.getErrorOccured(), c.error);
    EXPECT_EQ(model.getUpdateAvailable(), c.updateAvailable);
    EXPECT_EQ(model.getErrorText(), c.errorText);
    EXPECT_EQ(model.getResponseText(), c.responseText);
    EXPECT_EQ(model.getReleaseNotesUrl(), c.releaseNotesUrl);
    EXPECT_EQ(model.getCurrentVersion(), c.currentVersion);
    // Each check logs exactly one answer-table line.
    EXPECT_EQ(debugLinesOfTheAnswer().size(), 1u);
    EXPECT_TRUE(log_.messages("ERROR").empty());
}

// The row names become the test names, so each must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(Replies, UpdatesModelAnswerTest, testing::ValuesIn(kAnswers),
                         [](const testing::TestParamInfo<AnswerCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(UpdatesModelTest, PostsExactlyTheNameAndVersionLabelOnce) {
    server_.respond(200, "responseText=ok\n");
    const UpdatesModel model(appModel_);

    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, AppConstants::UPDATE_SERVICE_PATH);
    // The form must hold exactly these two fields, in this order.
    const std::vector<std::pair<std::string, std::string>> expected{{"product_name", "Maravane"},
                                                                    {"version_label", "2.0.7"}};
    EXPECT_EQ(requests[0].formFields(), expected);
    EXPECT_EQ(requests[0].header("Content-Type"),
              std::optional<std::string>("application/x-www-form-urlencoded"));

    // The answers are kept: asking again sends nothing.
    EXPECT_EQ(model.getResponseText(), "ok");
    // Reading a getter again sends no further request.
    EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(UpdatesModelTest, LogsTheAnswerTableAtDebug) {
    server_.respond(200, "updateAvailable=false\nresponseText=Up to date\n");
    const UpdatesModel model(appModel_);
    // The table lists responseText before updateAvailable although the body sends them the other
    // way round, so the order comes from the logged map, not from the reply.
    EXPECT_EQ(
        debugLinesOfTheAnswer(),
        std::vector<std::string>{"requestUpdateDetails: updateProperties[{responseText=Up to date, "
                                 "updateAvailable=false}]"});
}

// A failed request leaves an empty answer: an error, and one error line with the failure.
void expectFailedCheck(const UpdatesModel& model) {
    EXPECT_TRUE(model.getErrorOccured());
    EXPECT_FALSE(model.getUpdateAvailable());
    EXPECT_EQ(model.getErrorText(), "");
    EXPECT_EQ(model.getResponseText(), "");
    EXPECT_EQ(model.getReleaseNotesUrl(), "");
    EXPECT_EQ(model.getCurrentVersion(), "Maravane ");
}

TEST_F(UpdatesModelTest, ErrorStatusIsAFailedCheck) {
    // Even a usable-looking body does not count when the status is an error; a redirect is
    // not followed and is an error too.
    const int statuses[] = {500, 302};
    for (std::size_t i = 0; i < std::size(statuses); ++i) {
        SCOPED_TRACE(statuses[i]);
        // Each round sets a new reply on the same server and builds a new model.
        server_.respond(statuses[i], "responseText=ok\n");
        const UpdatesModel model(appModel_);

        expectFailedCheck(model);
        EXPECT_TRUE(debugLinesOfTheAnswer().empty());
        const auto errors = log_.messages("ERROR");
        // log_ lives for the whole test, so errors pile up: round i sees i + 1 lines and checks
        // the newest one.
        ASSERT_EQ(errors.size(), i + 1);
        EXPECT_EQ(errors[i].rfind("HttpStatusError: ", 0), 0u) << errors[i];
        EXPECT_NE(errors[i].find(std::to_string(statuses[i])), std::string::npos) << errors[i];
    }
}

TEST_F(UpdatesModelTest, UnreachableServiceIsAFailedCheck) {
    std::string url;
    {
        // The server stops at the end of this block, leaving a URL where nothing listens.
        test::LocalHttpServer closed;
        url = closed.url(AppConstants::UPDATE_SERVICE_PATH);
    }  // nothing listens on its port any more
    pointServiceAt(url);

    const UpdatesModel model(appModel_);

    expectFailedCheck(model);
    EXPECT_TRUE(debugLinesOfTheAnswer().empty());
    const auto errors = log_.messages("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    // The error line must begin with the failed URL.
    EXPECT_EQ(errors[0].rfind("IoError: HTTP post failed for URL: " + url, 0), 0u) << errors[0];
}

TEST_F(UpdatesModelTest, SilentServiceEndsAtTheTimeOut) {
    // Limits the whole request so the test ends although the server never replies; TearDown clears
    // it again.
    lib::util::SystemProperties::setProperty(lib::util::HttpPostHelper::TOTAL_TIMEOUT_PROPERTY,
                                             "300");
    server_.neverAnswer();
    const UpdatesModel model(appModel_);
    expectFailedCheck(model);
    EXPECT_EQ(log_.messages("ERROR").size(), 1u);
}

TEST_F(UpdatesModelTest, MalformedEscapeInTheAnswerIsAFailedCheck) {
    server_.respond(200, "responseText=bad \\u12G4 escape\n");
    const UpdatesModel model(appModel_);
    expectFailedCheck(model);
    const auto errors = log_.messages("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Malformed \\uxxxx encoding."), std::string::npos) << errors[0];
}

TEST_F(UpdatesModelTest, ServiceAddressDefaultsToTheMakersHostOverHttps) {
    // With the property unset, getUpdatesUrl falls back to its built-in address.
    SystemProperties::clearProperty(AppConstants::UPDATE_SERVICE_URL_PROPERTY);
    EXPECT_EQ(UpdatesModel::getUpdatesUrl(), "https://www.dunmerrow.com/updates/checker.php");
}

}  // namespace
}  // namespace dunmerrow::maravane::model::updates
