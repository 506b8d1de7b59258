/*
 * Tests the process-wide lookup of visual entries by name: shipped entries, exact-name matching,
 * error messages and loading once. The manager loads its store on first use and keeps it for the
 * process. Tests that need it unloaded therefore run their scenario in a child process through a
 * death test, where the load, failed loads and store location can be watched from the start.
 * testfiles::value builds entry text for small store files in a temporary folder, and LogCapture
 * collects log lines by level.
 */
#include "lib/ui/resource/VisualDescManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "VisualDescTestFiles.h"
#include "lib/ui/resource/VisualItemNames.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IllegalStateError.h"
#include "lib/util/NullPointerError.h"
#include "lib/util/Resources.h"
#include "support/MemoryAppender.h"
#include "support/TempDir.h"

namespace dunmerrow::lib::ui::resource {
namespace {

using testfiles::value;
using testfiles::writeTextFile;

// The manager loads once per process. Scenarios that need it unloaded run in a child process
// that starts afresh (the test binary is run again for this one test).
template <class Scenario>
void inFreshProcess(Scenario scenario) {
    // The threadsafe style runs the test binary again for the child, so the child's manager starts
    // unloaded instead of inheriting the parent's store.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Failures inside the child do not reach the parent by themselves, so they become exit code 1,
    // which fails the check for 0; the empty pattern accepts any output.
    EXPECT_EXIT(
        {
            scenario();
            std::exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

template <class Error>
std::string messageOf(const std::function<void()>& call) {
    // Only Error is caught, so another exception type escapes and fails the test; no exception
    // gives "<no error>", which matches no expected message.
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return "<no error>";
}

std::size_t countStartingWith(const std::vector<std::string>& lines, const std::string& start) {
    // rfind from position 0 matches only at the start, so this counts lines with the given prefix.
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

TEST(VisualDescManagerTest, LooksUpTheShippedEntriesByExactName) {
    EXPECT_EQ(VisualDescManager::getText(VisualItemNames::OK_LABEL), "OK");
    EXPECT_EQ(VisualDescManager::getText(VisualItemNames::CANCEL_LABEL), "Cancel");
    EXPECT_EQ(VisualDescManager::getText(VisualItemNames::HELP_LABEL), "Help");

    // Lookup is case-sensitive: "okLabel" is refused though "OkLabel" exists, and the message puts
    // the name in brackets.
    EXPECT_EQ(messageOf<util::IllegalArgumentError>([] { VisualDescManager::getText("okLabel"); }),
              "name[okLabel] not found.");
    EXPECT_EQ(messageOf<util::IllegalArgumentError>(
                  [] { VisualDescManager::getVisualDesc("NoSuchEntry"); }),
              "name[NoSuchEntry] not found.");

    // Entries are shared, not copied.
    EXPECT_EQ(VisualDescManager::getVisualDesc("OkLabel").get(),
              VisualDescManager::getVisualDesc("OkLabel").get());
}

TEST(VisualDescManagerTest, ToolTipIsAbsentOrEmptyAsTheFileSays) {
    // An empty tooltip in the file comes back as an empty string, a missing one as nullopt.
    EXPECT_EQ(VisualDescManager::getToolTipText("RestType.RestDialog.CloseButton"), "");
    EXPECT_EQ(VisualDescManager::getToolTipText("AboutDialog"), "");
    EXPECT_EQ(VisualDescManager::getToolTipText("OkLabel"), std::nullopt);
    EXPECT_EQ(VisualDescManager::getToolTipText("PauseRestsAction"),
              "Stop all rest reminder activity");
}

TEST(VisualDescManagerTest, ToolItemTextIsTheShortTextOrElseTheText) {
    // PauseRestsAction has a short text of its own; AboutAction has none, so its full text,
    // ampersand included, is used.
    EXPECT_EQ(VisualDescManager::getVisualDesc("PauseRestsAction")->getToolItemText(), "Stop");
    EXPECT_EQ(VisualDescManager::getVisualDesc("AboutAction")->getToolItemText(),
              "&About Maravane");
}

TEST(VisualDescManagerTest, SetStoreLocationRejectsNull) {
    EXPECT_EQ(messageOf<util::NullPointerError>(
                  [] { VisualDescManager::setStoreLocation(std::nullopt); }),
              "storeURL");
}

TEST(VisualDescManagerTest, FirstLookupLoadsTheBuiltInFileOnce) {
    inFreshProcess([] {
        test::LogCapture log;
        EXPECT_EQ(VisualDescManager::getText("OkLabel"), "OK");
        EXPECT_EQ(VisualDescManager::getText("CancelLabel"), "Cancel");
        EXPECT_EQ(VisualDescManager::getToolTipText("OkLabel"), std::nullopt);
        const auto debug = log.messages("DEBUG");
        // Three lookups give one storeUrl line and two lines in all with the rules line, so the
        // built-in file was read once.
        EXPECT_EQ(countStartingWith(debug, "storeUrl["), 1u);
        EXPECT_EQ(
            countStartingWith(debug, "storeUrl[") + countStartingWith(debug, "digesterRulesURL["),
            2u);
    });
}

TEST(VisualDescManagerTest, FailedLoadIsLoggedReportedAndRetriedUntilALoadSucceeds) {
    inFreshProcess([] {
        test::TempDir dir;
        // The broken file names OkLabel twice, which the reader refuses.
        const auto broken = writeTextFile(dir.path() / "broken.xml",
                                          value("OkLabel", "OK") + value("OkLabel", "Okay"));
        const auto good = writeTextFile(dir.path() / "good.xml", value("OkLabel", "Fine"));
        const auto later = writeTextFile(dir.path() / "later.xml", value("OkLabel", "Later"));
        test::LogCapture log;

        // Loading at once: the reader's own error reaches the caller; the location stays.
        EXPECT_EQ(messageOf<util::IllegalArgumentError>(
                      [&] { VisualDescManager::setStoreLocation(broken); }),
                  "value already exists");
        // A load started by setStoreLocation passes the reader's error straight through and logs
        // no ERROR line.
        EXPECT_TRUE(log.messages("ERROR").empty());

        // Every lookup tries the whole load again, logs the cause and fails the same way.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Each lookup tries the load again from the kept location, so two attempts give two
            // ERROR lines with the same cause.
            EXPECT_EQ(messageOf<util::IllegalStateError>(
                          [] { VisualDescManager::getVisualDesc("OkLabel"); }),
                      "Failed store initialisation.");
        }
        const auto errors = log.messages("ERROR");
        ASSERT_EQ(errors.size(), 2u);
        for (const std::string& error : errors) {
            // Only the first line of each message is compared; the cause follows later in the same
            // message.
            EXPECT_EQ(error.substr(0, error.find('\n')), "Failed to initialise manager");
            EXPECT_NE(error.find("value already exists"), std::string::npos) << error;
        }

        // A good location loads at once and returns the previous one.
        EXPECT_EQ(VisualDescManager::setStoreLocation(good), broken);
        // good.xml holds only OkLabel; its text is used, and nothing from the built-in file is
        // merged in, as the CancelLabel lookup below shows.
        EXPECT_EQ(VisualDescManager::getText("OkLabel"), "Fine");

        // Once loaded, a new location has no effect.
        EXPECT_EQ(VisualDescManager::setStoreLocation(later), good);
        // The store is already loaded, so later.xml is never read even though the call returned
        // the previous location.
        EXPECT_EQ(VisualDescManager::getText("OkLabel"), "Fine");
        EXPECT_EQ(messageOf<util::IllegalArgumentError>(
                      [] { VisualDescManager::getText("CancelLabel"); }),
                  "name[CancelLabel] not found.");
    });
}

TEST(VisualDescManagerTest, ABlankTextInTheFileFailsEveryLookup) {
    inFreshProcess([] {
        test::TempDir dir;
        const auto blank = writeTextFile(dir.path() / "blank.xml",
                                         value("OkLabel", "OK") + value("HelpLabel", "   "));
        // A text of only spaces is refused, with the field's name as the message.
        EXPECT_EQ(messageOf<util::IllegalArgumentError>(
                      [&] { VisualDescManager::setStoreLocation(blank); }),
                  "text");
        // After that failure every lookup, for a valid entry, the blank one or an unknown name,
        // gets the same state error, so one bad entry makes the whole store unusable.
        for (const char* name : {"OkLabel", "HelpLabel", "NoSuchEntry"}) {
            EXPECT_EQ(
                messageOf<util::IllegalStateError>([&] { VisualDescManager::getVisualDesc(name); }),
                "Failed store initialisation.")
                << name;
        }
    });
}

}  // namespace
}  // namespace dunmerrow::lib::ui::resource
