/*
 * Tests BugReportStaticContent and BugReportModel without dialogs. BugReportStaticContent holds
 * process-wide values set by initialise and its setters. The model combines that header with a
 * caught error's stack trace to form the report text. On submit, the model posts the report as
 * form fields to the tracker URL and turns the server's answer, or the failure, into getResponse.
 * Static content persists between tests, so every test initialises it again, and a LocalHttpServer
 * records each request and answers with a chosen status and body.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lib/ui/dialog/bugreport/BugReport.h"
#include "lib/ui/dialog/bugreport/BugReportModel.h"
#include "lib/ui/dialog/bugreport/BugReportStaticContent.h"
#include "lib/util/ExceptionHelper.h"
#include "lib/util/IoError.h"
#include "support/LocalHttpServer.h"
#include "support/MemoryAppender.h"

namespace dunmerrow::lib::ui::dialog::bugreport {
namespace {

using test::LocalHttpServer;
using Fields = std::vector<std::pair<std::string, std::string>>;

const char* const TRACKER_PATH = "/scoutsubmit/scoutsubmit.php";

// Field names in posting order, used to check where a field sits.
std::vector<std::string> namesOf(const Fields& fields) {
    std::vector<std::string> names;
    for (const auto& field : fields) {
        names.push_back(field.first);
    }
    return names;
}

// An error thrown and caught, as the problem report receives it.
lib::util::IoError caughtError() {
    try {
        throw lib::util::IoError("disk gone");
    } catch (const lib::util::IoError& error) {
        return error;
    }
}

// Runs first in this program: the facts that only later start-up steps fill are still unset.
TEST(BugReportStaticContentTest, HeaderBeforeStartUpShowsUnknown) {
    // The arguments are the application name, user name, tracker URL, project and area. Nothing is
    // submitted, so this URL is never contacted.
    BugReportStaticContent::initialise("Maravane", "user", "http://127.0.0.1:1/", "P", "A");
    // Values not yet set show as "Unknown". Each line ends with CR LF, and a blank line ends the
    // header.
    EXPECT_EQ(BugReportStaticContent::getStaticInformation(),
              "Application: Maravane\r\n"
              "Version: Unknown\r\n"
              "Build number: Unknown\r\n"
              "Operating system name   : Unknown\r\n"
              "Operating system version: Unknown\r\n"
              "\r\n");
    EXPECT_EQ(BugReportStaticContent::getDefaultMsg(), "Thank you, your report has been received.");
}

class BugReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        BugReportStaticContent::initialise("Maravane", "Problem Reporter", server.url(TRACKER_PATH),
                                           "Maravane Project", "Maravane Area");
        BugReportStaticContent::setVersionLabel("2.0.7");
        BugReportStaticContent::setBuildNumber("1079");
        BugReportStaticContent::setOperatingSystem("Linux");
        BugReportStaticContent::setOperatingVersion("6.1.0-amd64");
        // "Thanks!\r\n" gives the response "Thanks!\n".
        server.respond(200, "Thanks!\r\n");
    }

    // The fields of the only request the tracker received.
    Fields postedFields() {
        // Uses EXPECT because the function returns a value. With no request it returns no fields,
        // so the caller's checks fail.
        auto requests = server.requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? Fields{} : requests.back().formFields();
    }

    LocalHttpServer server;
};

TEST_F(BugReportTest, ContentIsHeaderFollowedByStackTrace) {
    const auto error = caughtError();
    BugReportModel model(error);

    const std::string header =
        "Application: Maravane\r\n"
        "Version: 2.0.7\r\n"
        "Build number: 1079\r\n"
        "Operating system name   : Linux\r\n"
        "Operating system version: 6.1.0-amd64\r\n"
        "\r\n";
    EXPECT_EQ(BugReportStaticContent::getStaticInformation(), header);
    // The content is the header immediately followed by the error's stack trace.
    EXPECT_EQ(model.getContent(), header + lib::util::ExceptionHelper::stackTraceAsString(error));
    // The trace starts with the type and message: "IoError: disk gone" is 18 characters.
    EXPECT_EQ(model.getContent().substr(header.size(), 18), "IoError: disk gone");
    // Constructing a model posts nothing, and the response stays empty until submit.
    EXPECT_EQ(model.getResponse(), "");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(BugReportTest, SubmissionSendsTrackerFormFields) {
    struct Case {
        std::string email;
        std::string description;
    };
    // The third case puts form-encoding characters and non-ASCII UTF-8 in both fields; they must
    // arrive decoded and unchanged.
    const std::vector<Case> cases = {
        {"", ""},
        {"Some.One@example.com", "I was typing"},
        {"a b&c=d+e@x.org", "line one\r\nline two & more = \"quoted\" + caf\xC3\xA9 \xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email + " / " + c.description);
        // A fresh server for each case means requests() holds only that case's post.
        LocalHttpServer tracker;
        tracker.respond(200, "ok");
        BugReportStaticContent::initialise("Maravane", "Problem Reporter",
                                           tracker.url(TRACKER_PATH), "Maravane Project",
                                           "Maravane Area");
        BugReportModel model(caughtError());
        model.submit(c.email, c.description);

        auto requests = tracker.requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].target, TRACKER_PATH);
        EXPECT_EQ(requests[0].header("Content-Type"), "application/x-www-form-urlencoded");
        std::string extra = model.getContent();
        if (!c.description.empty()) {
            // An empty description adds nothing to Extra.
            extra += "\r\nUser Description:\r\n" + c.description;
        }
        Fields expected = {
            {"ScoutUserName", "Problem Reporter"},
            {"ScoutProject", "Maravane Project"},
            {"ScoutArea", "Maravane Area"},
            {"Description", "IoError: disk gone [1079]"},
            {"Extra", extra},
        };
        // Email is included only when it is not empty, and always after Extra; the field order is
        // fixed.
        if (!c.email.empty()) {
            expected.emplace_back("Email", c.email);
        }
        expected.emplace_back("ForceNewBug", "0");
        expected.emplace_back("ScoutDefaultMessage", "Thank you, your report has been received.");
        expected.emplace_back("FriendlyResponse", "1");
        EXPECT_EQ(requests[0].formFields(), expected);
        EXPECT_EQ(model.getResponse(), "ok\n");
    }
}

TEST_F(BugReportTest, DescriptionCarriesBuildNumberAndSubmitLogsReport) {
    // Set after SetUp, so the report carries 1080 instead of 1079.
    BugReportStaticContent::setBuildNumber("1080");
    BugReportModel model(caughtError());
    test::LogCapture capture;
    model.submit("", "");

    const Fields fields = postedFields();
    ASSERT_EQ(namesOf(fields).at(3), "Description");
    EXPECT_EQ(fields[3].second, "IoError: disk gone [1080]");
    // submit logs exactly one DEBUG message listing the report's fields. forceNewBug false matches
    // the posted ForceNewBug value "0".
    EXPECT_EQ(
        capture.messages("DEBUG"),
        std::vector<std::string>{
            "submit: report[BugReport[userName[Problem Reporter] kestruneUrl[" +
            server.url(TRACKER_PATH) +
            "] project[Maravane Project] area[Maravane Area] description[IoError: disk "
            "gone [1080]] forceNewBug[false] customerEmail[] extraInformation[" +
            model.getContent() + "] defaultMsg[Thank you, your report has been received.]]]"});
}

TEST_F(BugReportTest, AnswerComesBackLineByLine) {
    struct Case {
        std::string body;
        std::string response;
    };
    // Each line, whether it ends in CR LF, LF or CR, becomes a line ending in LF. A last line with
    // no line end also gets one. "\n\r\n" gives two empty lines, and an empty body gives an empty
    // response.
    const std::vector<Case> cases = {
        {"Thanks!\r\nCase 42 opened.\r\n", "Thanks!\nCase 42 opened.\n"},
        {"one\ntwo", "one\ntwo\n"},
        {"mac\rstyle\r", "mac\nstyle\n"},
        {"\n\r\n", "\n\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        server.respond(200, c.body);
        BugReportModel model(caughtError());
        model.submit("", "");
        EXPECT_EQ(model.getResponse(), c.response);
    }
}

TEST_F(BugReportTest, FailedPostsBecomeTheAnswerText) {
    const std::string notFound =
        "Unable to contact the Support server.\r\nPlease check that you are connected to the "
        "Internet.\r\n\r\nThank you.";
    // Both 404 and 410 give the fixed connection message instead of the server's body.
    for (int status : {404, 410}) {
        SCOPED_TRACE(status);
        server.respond(status, "<html>missing</html>");
        BugReportModel model(caughtError());
        model.submit("", "");
        EXPECT_EQ(model.getResponse(), notFound);
    }

    // Other error statuses, an unfollowed redirect among them, show the error itself.
    for (int status : {500, 302}) {
        SCOPED_TRACE(status);
        server.respond(status, "<html>broken</html>");
        BugReportModel failed(caughtError());
        failed.submit("", "");
        const std::string statusLine =
            "HttpStatusError: Server returned HTTP response code: " + std::to_string(status) +
            " for URL: " + server.url(TRACKER_PATH);
        // The status line is followed by stack-trace lines, each starting with a newline, a tab
        // and "at".
        EXPECT_EQ(failed.getResponse().substr(0, statusLine.size()), statusLine);
        EXPECT_NE(failed.getResponse().find("\n\tat "), std::string::npos) << failed.getResponse();
    }

    std::string refusedUrl;
    {
        LocalHttpServer gone;
        refusedUrl = gone.url(TRACKER_PATH);
    }
    BugReportStaticContent::initialise("Maravane", "Problem Reporter", refusedUrl, "P", "A");
    BugReportModel refused(caughtError());
    refused.submit("", "");
    const std::string ioLine = "IoError: HTTP post failed for URL: " + refusedUrl;
    EXPECT_EQ(refused.getResponse().substr(0, ioLine.size()), ioLine);
}

// Start-up fills the report context with the installation settings, which a launch can
// point at a local tracker.
TEST_F(BugReportTest, ReportReachesTrackerConfiguredAtLaunch) {
    // Initialising again replaces the user, project and area that SetUp set.
    BugReportStaticContent::initialise("Maravane", "launch user", server.url(TRACKER_PATH),
                                       "Maravane", "Maravane");

    BugReportModel model(caughtError());
    model.submit("", "");
    const Fields fields = postedFields();
    ASSERT_GE(fields.size(), 3u);
    // The first three fields are always user name, project and area, in that order.
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"ScoutUserName", "launch user"}));
    EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"ScoutProject", "Maravane"}));
    EXPECT_EQ(fields[2], (std::pair<std::string, std::string>{"ScoutArea", "Maravane"}));
    EXPECT_EQ(model.getResponse(), "Thanks!\n");
}

}  // namespace
}  // namespace dunmerrow::lib::ui::dialog::bugreport
