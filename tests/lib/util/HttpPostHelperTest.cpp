/*
 * Exercises HttpPostHelper against a LocalHttpServer: postForm sends url-encoded form bodies and
 * returns the answer text. httpPostPrequest additionally parses that text as a Properties table
 * and logs it at DEBUG. Failures are split by type: a status of 300 or more raises HttpStatusError
 * carrying the code. Bad addresses, refused connections, over-long answers and time-outs raise a
 * plain IoError whose text names the URL. Timeouts come either from an explicit HttpTimeouts or
 * from defaultTimeouts(), which reads two system properties that the fixture clears after each
 * test.
 */
#include "lib/util/HttpPostHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "lib/util/HttpStatusError.h"
#include "lib/util/IoError.h"
#include "lib/util/SystemProperties.h"
#include "support/LocalHttpServer.h"
#include "support/MemoryAppender.h"

namespace dunmerrow::lib::util {
namespace {

using test::LocalHttpServer;
using namespace std::chrono_literals;

// Short limits so that a silent server fails the post quickly.
constexpr HttpTimeouts QUICK{1000ms, 1000ms};

TEST(HttpPostHelperTest, PostsFormInOrderAndReadsPropertiesAnswer) {
    LocalHttpServer server;
    // The answer starts with a comment line, which the parser drops, leaving one entry.
    server.respond(200, "# service answer\nupdateAvailable=false\n");
    test::LogCapture capture;

    // Fields are an ordered list of pairs; the body must keep that order rather than sort by name.
    Properties answer = HttpPostHelper::httpPostPrequest(
        server.url("/updates/checker.php"),
        {{"version_label", "2.0.7"}, {"product_name", "Maravane"}}, QUICK);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests.front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/updates/checker.php");
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    // With no Expect header the body goes out with the headers instead of waiting for a
    // 100-continue reply.
    EXPECT_FALSE(request.header("Expect").has_value());
    // The caller's order is kept, and the dots of the version go out unchanged.
    EXPECT_EQ(request.body, "version_label=2.0.7&product_name=Maravane");

    EXPECT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer.getProperty("updateAvailable"), "false");
    // The DEBUG line shows the parsed table, not the raw answer.
    EXPECT_EQ(capture.messages("DEBUG"),
              std::vector<std::string>{"httpPostPrequest: properties[{updateAvailable=false}]"});
}

TEST(HttpPostHelperTest, EncodesValuesForFormsOverUtf8) {
    struct Case {
        std::string value;
        std::string sent;
    };
    // Form encoding over UTF-8: a blank becomes +, and reserved and other punctuation become %XX
    // with upper-case hex. Multi-byte sequences are encoded byte by byte, and letters, digits and
    // . - * _ stay as they are; for example a&b gives a%26b.
    const std::vector<Case> cases = {
        {"", ""},
        {"two words", "two+words"},
        {"a&b", "a%26b"},
        {"k=v", "k%3Dv"},
        {"1+1", "1%2B1"},
        {"line\r\nnext\n", "line%0D%0Anext%0A"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"azAZ09.-*_", "azAZ09.-*_"},
        {"~!'()/?%#", "%7E%21%27%28%29%2F%3F%25%23"},
        {"\xE2\x82\xAC", "%E2%82%AC"},
    };
    // One server serves every case, and each check reads only the latest request.
    LocalHttpServer server;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        HttpPostHelper::postForm(server.url("/form"), {{"Description", c.value}}, QUICK);
        EXPECT_EQ(server.requests().back().body, "Description=" + c.sent);
    }
}

TEST(HttpPostHelperTest, FieldNamesGoOutUnencodedAndEmptyMapSendsEmptyBody) {
    LocalHttpServer server;
    // Names are sent raw even with a blank, an empty pair still gets its = and & separators, and a
    // value of one blank becomes +.
    HttpPostHelper::postForm(server.url("/form"), {{"a b", "1"}, {"", ""}, {"c", " "}}, QUICK);
    HttpPostHelper::postForm(server.url("/form"), {}, QUICK);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, "a b=1&=&c=+");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].body, "");
    // An empty field list still makes a POST, with a zero Content-Length.
    EXPECT_EQ(requests[1].header("Content-Length"), "0");
}

TEST(HttpPostHelperTest, EmptyAnswerGivesEmptyTable) {
    LocalHttpServer server;
    server.respond(200, "");
    EXPECT_TRUE(HttpPostHelper::httpPostPrequest(server.url("/"), {{"a", "b"}}, QUICK).empty());
}

TEST(HttpPostHelperTest, ErrorStatusFailsWithItsCodeAndNoTable) {
    // Every status from 300 up, redirects included, fails, and the body is not returned even
    // though it is a valid table.
    for (int status : {300, 301, 302, 303, 307, 308, 399, 400, 404, 410, 500}) {
        SCOPED_TRACE(status);
        LocalHttpServer server;
        server.respond(status, "updateAvailable=true\n");
        test::LogCapture capture;
        try {
            HttpPostHelper::httpPostPrequest(server.url("/updates/checker.php"), {}, QUICK);
            ADD_FAILURE() << "no error raised";
        } catch (const HttpStatusError& error) {
            EXPECT_EQ(error.statusCode(), status);
            EXPECT_EQ(std::string(error.what()),
                      "Server returned HTTP response code: " + std::to_string(status) +
                          " for URL: " + server.url("/updates/checker.php"));
        }
        // Nothing is logged at DEBUG, because no table was parsed.
        EXPECT_TRUE(capture.messages("DEBUG").empty());
    }
}

TEST(HttpPostHelperTest, SuccessfulStatusesBelow300AreRead) {
    LocalHttpServer server;
    // 299 is still read as success.
    server.respond(299, "k=v");
    EXPECT_EQ(HttpPostHelper::httpPostPrequest(server.url("/"), {}, QUICK).getProperty("k"), "v");
}

// The answer is read up to MAX_ANSWER_BYTES; a longer one, or one that never ends, stops the
// transfer and fails as an IoError instead of growing without bound.
TEST(HttpPostHelperTest, AnswerIsReadUpToTheLimitAndALongerOneFails) {
    LocalHttpServer server;
    // An answer of exactly MAX_ANSWER_BYTES comes back whole, so the limit itself is allowed.
    const std::string full(HttpPostHelper::MAX_ANSWER_BYTES, 'a');
    server.respond(200, full);
    EXPECT_EQ(HttpPostHelper::postForm(server.url("/"), {}, QUICK), full);

    auto expectTooLong = [&](const std::string& what) {
        SCOPED_TRACE(what);
        try {
            HttpPostHelper::postForm(server.url("/big"), {}, QUICK);
            ADD_FAILURE() << "no error raised";
        } catch (const HttpStatusError& error) {
            ADD_FAILURE() << "status error for a long answer: " << error.what();
        } catch (const IoError& error) {
            EXPECT_EQ(std::string(error.what()), "HTTP post failed for URL: " + server.url("/big") +
                                                     ": answer larger than the limit");
        }
    };
    server.respond(200, full + "b");
    expectTooLong("one byte over");
    // An answer that never ends must fail on the size limit with the same message, not on a
    // time-out.
    server.answerEndlessly();
    expectTooLong("endless");
}

// Failures that are not an answer's status: plain IoErrors, never HttpStatusErrors.
TEST(HttpPostHelperTest, UnusableAddressesAndRefusedConnectionsFailAsIoError) {
    std::string refused;
    {
        // The server is destroyed at the end of this block, so its URL points at a port no longer
        // listening and the connection is refused.
        LocalHttpServer gone;
        refused = gone.url("/updates/checker.php");
    }
    for (const std::string& url :
         {std::string(""), std::string("not a url"), std::string("ftp://127.0.0.1/file"),
          std::string("file:///etc/hostname"), refused}) {
        SCOPED_TRACE(url);
        try {
            HttpPostHelper::httpPostPrequest(url, {{"a", "b"}}, QUICK);
            ADD_FAILURE() << "no error raised";
        } catch (const HttpStatusError& error) {
            ADD_FAILURE() << "status error for a connection failure: " << error.what();
        } catch (const IoError& error) {
            EXPECT_NE(std::string(error.what()).find(url), std::string::npos) << error.what();
        }
    }
}

class HttpPostHelperTimeoutTest : public ::testing::Test {
protected:
    // Clearing both properties restores the built-in defaults for the next test, since
    // SystemProperties is shared by all tests.
    void TearDown() override {
        SystemProperties::clearProperty(HttpPostHelper::CONNECT_TIMEOUT_PROPERTY);
        SystemProperties::clearProperty(HttpPostHelper::TOTAL_TIMEOUT_PROPERTY);
    }
};

TEST_F(HttpPostHelperTimeoutTest, DefaultsAreTenAndThirtySecondsUnlessOverridden) {
    struct Case {
        const char* value;
        std::chrono::milliseconds total;
    };
    // Only a whole positive decimal number overrides the 30-second total; text, a negative number,
    // zero and trailing letters all fall back. The 10-second connect default is untouched by the
    // total property.
    for (const Case& c : {Case{nullptr, 30000ms}, Case{"1500", 1500ms}, Case{"abc", 30000ms},
                          Case{"-5", 30000ms}, Case{"0", 30000ms}, Case{"12x", 30000ms}}) {
        SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
        if (c.value == nullptr) {
            SystemProperties::clearProperty(HttpPostHelper::TOTAL_TIMEOUT_PROPERTY);
        } else {
            SystemProperties::setProperty(HttpPostHelper::TOTAL_TIMEOUT_PROPERTY, c.value);
        }
        HttpTimeouts timeouts = HttpPostHelper::defaultTimeouts();
        EXPECT_EQ(timeouts.connect, 10000ms);
        EXPECT_EQ(timeouts.total, c.total);
    }
    SystemProperties::setProperty(HttpPostHelper::CONNECT_TIMEOUT_PROPERTY, "700");
    // The connect property is read the same way: 700 gives 700 ms.
    EXPECT_EQ(HttpPostHelper::defaultTimeouts().connect, 700ms);
}

TEST_F(HttpPostHelperTimeoutTest, AnswerThatNeverComesEndsAsIoError) {
    // No timeouts are passed below, so this 800 ms total from the property is what ends the wait.
    SystemProperties::setProperty(HttpPostHelper::TOTAL_TIMEOUT_PROPERTY, "800");
    LocalHttpServer server;
    // The server accepts the request but never answers it.
    server.neverAnswer();
    try {
        HttpPostHelper::httpPostPrequest(server.url("/updates/checker.php"), {{"a", "b"}});
        ADD_FAILURE() << "no error raised";
    } catch (const HttpStatusError& error) {
        ADD_FAILURE() << "status error for a time-out: " << error.what();
    } catch (const IoError& error) {
        EXPECT_NE(std::string(error.what()).find("HTTP post failed for URL: "), std::string::npos)
            << error.what();
    }
    // The request itself went out in full before the wait began.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The request reached the server complete, so the failure comes from waiting for the answer.
    EXPECT_EQ(requests.front().body, "a=b");
}

}  // namespace
}  // namespace dunmerrow::lib::util
