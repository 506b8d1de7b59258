/*
 * Runs one test suite against both builds of the native access library, Ondrake and Felspar, each
 * loaded fresh through NativeLibrary from the test parameter. The tests drive a live X server with
 * xdotool, xset and TestWindow. They check the last-input stamp, the screen-saver state, window
 * lookup by exact title, raising windows and the singleton lock. They also check that every text
 * argument the library fetches is released again. uniqueName adds the process id and build name,
 * so concurrent runs and the two builds never share a window title or lock name.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "NativeLibrary.h"
#include "XSupport.h"
#include "support/TempDir.h"

namespace {

using dunmerrow::test::NativeLibrary;
using dunmerrow::test::TestWindow;
using dunmerrow::test::waitUntil;
using dunmerrow::test::xdotool;

// Both builds of the library, loaded fresh for every test.
class NativeLibraryTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!dunmerrow::test::haveDisplay()) {
            GTEST_SKIP() << "needs an X display (DISPLAY is not set)";
        }
        // The build named by the parameter is loaded only after the display check, so a skipped
        // test never opens the library.
        library_.emplace(GetParam());
    }

    NativeLibrary& library() { return *library_; }

    std::string uniqueName(const std::string& what) const {
        return "Maravane " + what + " " + std::to_string(getpid()) + " " + GetParam();
    }

private:
    // Held in an optional so that construction can wait until SetUp, where a missing display skips
    // first.
    std::optional<NativeLibrary> library_;
};

TEST_P(NativeLibraryTest, KeyPressChangesTheStampAndNoInputKeepsIt) {
    std::int64_t first = library().getLastInputTime();
    // A wrong reading of an idle desktop drifts with the clock; it has a second to show.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(first, library().getLastInputTime());
    EXPECT_EQ(first, library().getLastInputTime());

    ASSERT_TRUE(xdotool("key shift"));
    EXPECT_TRUE(waitUntil([&] { return library().getLastInputTime() != first; }));
    std::int64_t afterKey = library().getLastInputTime();
    // After the key, the stamp must settle instead of following the clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(afterKey, library().getLastInputTime());
}

// Key presses, releases and auto-repeats count alike: a held key is input while held.
TEST_P(NativeLibraryTest, HeldKeyCountsWhileHeld) {
    std::int64_t before = library().getLastInputTime();
    // HeldKey keeps shift down until it leaves scope.
    dunmerrow::test::HeldKey key("shift");
    ASSERT_TRUE(key.pressed());
    ASSERT_TRUE(waitUntil([&] { return library().getLastInputTime() != before; }));
    // The press is counted; the key is still down, so the stamp must keep moving.
    std::int64_t atPress = library().getLastInputTime();
    // Three seconds give auto-repeat time to start; the stamp moves again only if repeats keep
    // counting.
    EXPECT_TRUE(
        waitUntil([&] { return library().getLastInputTime() != atPress; }, std::chrono::seconds(3)))
        << "a held key stopped counting after its press";
}

// What a video player does to keep the screen on is not the user's input.
TEST_P(NativeLibraryTest, ScreenSaverResetIsNotInput) {
    std::int64_t first = library().getLastInputTime();
    // Either build's stamp would show a reset counted as input after a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    // The exit status must be 0, so xset ran and reset the server's screen saver, and that reset
    // must not count as input.
    ASSERT_EQ(0, std::system("xset s reset"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(first, library().getLastInputTime());

    ASSERT_TRUE(xdotool("key shift"));
    // A real key press afterwards shows the monitor was working, so the unchanged stamp did not
    // come from a dead watcher.
    EXPECT_TRUE(waitUntil([&] { return library().getLastInputTime() != first; }));
}

TEST_P(NativeLibraryTest, ScreenSaverStateFollowsTheServer) {
    // The saver must be off at the start, or the activate and reset steps below would prove
    // nothing.
    ASSERT_EQ(0, library().isScreenSaverRunning());
    ASSERT_EQ(0, std::system("xset s activate"));
    EXPECT_TRUE(waitUntil([&] { return library().isScreenSaverRunning() != 0; }));
    ASSERT_EQ(0, std::system("xset s reset"));
    EXPECT_TRUE(waitUntil([&] { return library().isScreenSaverRunning() == 0; }));
}

TEST_P(NativeLibraryTest, FindsAWindowByItsExactTitleAndMakesItTopmost) {
    const std::string title = uniqueName("window");
    TestWindow window(title);
    TestWindow other(title + " other");
    ASSERT_TRUE(waitUntil([&] {
        return library().getHwndByName(title) != 0 &&
               library().getHwndByName(title + " other") != 0;
    })) << "the window manager never listed the windows";
    EXPECT_EQ(static_cast<std::int32_t>(window.id()), library().getHwndByName(title));
    EXPECT_EQ(static_cast<std::int32_t>(other.id()), library().getHwndByName(title + " other"));
    // A title missing its last character gives 0, so the match is on the exact title, not a
    // prefix.
    EXPECT_EQ(0, library().getHwndByName(title.substr(0, title.size() - 1)));
    EXPECT_EQ(0, library().getHwndByName(uniqueName("no such window")));

    EXPECT_FALSE(window.isAbove());
    library().setWindowNameOnTop(title);
    EXPECT_TRUE(waitUntil([&] { return window.isAbove(); }));
    // Only the named window is raised, not the one whose title extends it.
    EXPECT_FALSE(other.isAbove());

    library().setWindowAlwaysOnTop(static_cast<std::int32_t>(other.id()));
    EXPECT_TRUE(waitUntil([&] { return other.isAbove(); }));

    library().setWindowNameOnTop(uniqueName("no such window"));
    // This handle belongs to no window, and the call must return quietly.
    library().setWindowAlwaysOnTop(0x7FFFFFF0);  // no such window: ignored
    // Every text fetched through the counting environment was released, including on calls that
    // found no window.
    EXPECT_EQ(0, library().outstandingTexts());
}

TEST_P(NativeLibraryTest, ClaimingANameTwiceInOneProcessAnswersZero) {
    // The lock files go to a runtime folder of the test's own, not to /tmp.
    dunmerrow::test::TempDir runtime;
    // The old value is saved because setenv changes the environment for the whole process and for
    // later tests.
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::optional<std::string> savedRuntime =
        saved != nullptr ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    const std::string name = uniqueName("twice");
    // The first claim of a name answers 1 and a repeat in the same process answers 0, while a
    // different name still answers 1.
    EXPECT_EQ(1, library().makeApplicationSingleton(name));
    EXPECT_EQ(0, library().makeApplicationSingleton(name));
    EXPECT_EQ(1, library().makeApplicationSingleton(name + "/other"));
    EXPECT_EQ(0, library().outstandingTexts());
    if (savedRuntime) {
        ::setenv("XDG_RUNTIME_DIR", savedRuntime->c_str(), 1);
    } else {
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    // The lock file for the name appears in the test's runtime folder as
    // maravane-mutex-<name>.lock.
    EXPECT_TRUE(
        std::filesystem::is_regular_file(runtime.path() / ("maravane-mutex-" + name + ".lock")));
}

TEST_P(NativeLibraryTest, ConcurrentReadingsAgree) {
    std::int64_t before = library().getLastInputTime();
    std::vector<std::thread> threads;
    std::atomic<int> differing{0};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                // Eight threads make 50 reads each, 400 in all, and no input is generated, so
                // every reading must equal before.
                if (library().getLastInputTime() != before) {
                    ++differing;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(0, differing.load());
}

// Each test runs once per build; NativeLibrary turns the parameter into lib<name>.so beside the
// test executable.
INSTANTIATE_TEST_SUITE_P(Builds, NativeLibraryTest, testing::Values("Ondrake", "Felspar"));

}  // namespace
