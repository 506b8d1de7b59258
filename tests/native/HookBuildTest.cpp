/*
 * Tests the Felspar build's input monitor, loaded with dlopen and fed synthetic X input from
 * xdotool. The checks are that pointer movement changes the last-input stamp while clicks in place
 * do not, and that stamps have one-second resolution. They also check that the "mrv-input" watcher
 * thread starts only on the first reading, stops on shutdown and on unload, and that a repeated
 * explicit init adds nothing. SetUp parks the pointer at 100,100 so each test's first move is a
 * real change. waitForNextSecond lets a later check prove that no input was counted.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

#include "NativeLibrary.h"
#include "XSupport.h"

namespace {

using dunmerrow::test::NativeLibrary;
using dunmerrow::test::threadsNamed;
using dunmerrow::test::waitUntil;
using dunmerrow::test::xdotool;

// Time given to the monitor to count an input that must not change the stamp; an unchanged stamp
// after this wait counts as proof.
constexpr auto SETTLE = std::chrono::milliseconds(400);

// Waits until the wall clock is in a later second than the stamp, so that any counted
// input would change it.
void waitForNextSecond(std::int64_t stamp) {
    // time() and the stamp are both whole seconds, so once this loop ends any counted input gives
    // a value greater than stamp.
    while (std::time(nullptr) <= stamp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

class HookBuildTest : public testing::Test {
protected:
    void SetUp() override {
        if (!dunmerrow::test::haveDisplay()) {
            GTEST_SKIP() << "needs an X display (DISPLAY is not set)";
        }
        // Puts the pointer at a known place, so the later move to 300,200 is a real movement.
        ASSERT_TRUE(xdotool("mousemove 100 100"));
    }
};

TEST_F(HookBuildTest, MovementCountsAndClicksInPlaceDoNot) {
    NativeLibrary library("Felspar");
    std::int64_t stamp = library.getLastInputTime();
    ASSERT_TRUE(xdotool("mousemove 300 200"));
    ASSERT_TRUE(waitUntil([&] { return library.getLastInputTime() != stamp; }));
    stamp = library.getLastInputTime();
    // The stamp is in epoch seconds, like time(); the 2.0 margin allows for second boundaries
    // crossed between the move and this check.
    EXPECT_NEAR(static_cast<double>(std::time(nullptr)), static_cast<double>(stamp), 2.0);

    waitForNextSecond(stamp);
    // A single click, a double click and a move to the same spot must all leave the stamp alone.
    ASSERT_TRUE(xdotool("click 1"));
    ASSERT_TRUE(xdotool("click --repeat 2 1"));
    ASSERT_TRUE(xdotool("mousemove 300 200"));  // same place
    std::this_thread::sleep_for(SETTLE);
    EXPECT_EQ(stamp, library.getLastInputTime());

    // A 10-pixel move shows the monitor is still counting, so the equality above did not come from
    // a stopped watcher.
    ASSERT_TRUE(xdotool("mousemove 310 200"));
    EXPECT_TRUE(waitUntil([&] { return library.getLastInputTime() != stamp; }));
}

TEST_F(HookBuildTest, InputsWithinOneSecondGiveOneStamp) {
    NativeLibrary library("Felspar");
    std::int64_t start = library.getLastInputTime();
    // Start early in a second so that both inputs land in it.
    auto now = std::chrono::system_clock::now();
    // ceil rounds up to the next whole second, so a start at 12.7 s sleeps until 13.010 s and
    // leaves about 990 ms for both keys.
    auto nextSecond = std::chrono::ceil<std::chrono::seconds>(now);
    std::this_thread::sleep_until(nextSecond + std::chrono::milliseconds(10));
    ASSERT_TRUE(xdotool("key shift"));
    ASSERT_TRUE(waitUntil([&] { return library.getLastInputTime() != start; }));
    std::int64_t first = library.getLastInputTime();
    ASSERT_TRUE(xdotool("key ctrl"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::int64_t second = library.getLastInputTime();
    // If more than 900 ms passed, the second may have rolled over between the keys, so equality
    // would prove nothing and the test skips.
    if (std::chrono::system_clock::now() - nextSecond < std::chrono::milliseconds(900)) {
        EXPECT_EQ(first, second);
    } else {
        GTEST_SKIP() << "the machine was too slow to press two keys within one second";
    }
}

TEST_F(HookBuildTest, FirstReadingStartsTheMonitorOnce) {
    NativeLibrary library("Felspar");
    ASSERT_TRUE(xdotool("key shift"));
    std::this_thread::sleep_for(SETTLE);
    // The raw monitor reading stays 0 before any getLastInputTime call, so a key press alone does
    // not start counting.
    EXPECT_EQ(0, library.inputmonitorGetLastInputTime()) << "counting before the first reading";
    EXPECT_EQ(0, threadsNamed("mrv-input"));

    std::vector<std::thread> readers;
    for (int t = 0; t < 8; ++t) {
        // Eight racing first readings must together leave exactly one watcher thread.
        readers.emplace_back([&] { library.getLastInputTime(); });
    }
    for (auto& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(1, threadsNamed("mrv-input"));
    ASSERT_TRUE(xdotool("key shift"));
    // The stamp was 0 before counting began; a key pressed after the monitor started must make it
    // nonzero.
    ASSERT_TRUE(waitUntil([&] { return library.getLastInputTime() != 0; }));

    // Removing the hooks is final for the readings: they never start the monitor again,
    // so no hook installed twice by racing first readings may be left counting.
    library.inputmonitorShutdown();
    EXPECT_EQ(0, threadsNamed("mrv-input"));
    std::int64_t stamp = library.getLastInputTime();
    waitForNextSecond(stamp);
    ASSERT_TRUE(xdotool("key shift"));
    ASSERT_TRUE(xdotool("mousemove 400 400"));
    std::this_thread::sleep_for(SETTLE);
    // After shutdown, neither the key nor the move changes the stamp, even across a second
    // boundary, so the reading did not restart the monitor.
    EXPECT_EQ(stamp, library.getLastInputTime());

    // Starting again explicitly installs the hooks once more; a second start adds nothing.
    library.inputmonitorInit();
    library.inputmonitorInit();
    EXPECT_EQ(1, threadsNamed("mrv-input"));
    ASSERT_TRUE(xdotool("key shift"));
    EXPECT_TRUE(waitUntil([&] { return library.getLastInputTime() != stamp; }));
    library.inputmonitorShutdown();
    EXPECT_EQ(0, threadsNamed("mrv-input"));
}

TEST_F(HookBuildTest, UnloadingStopsTheWatcher) {
    {
        NativeLibrary library("Felspar");
        library.getLastInputTime();
        // Reading once starts the watcher thread inside the library.
        ASSERT_EQ(1, threadsNamed("mrv-input"));
    }
    // The library was closed at the end of the scope, and its watcher thread must be gone with it.
    EXPECT_EQ(0, threadsNamed("mrv-input"));
    // RTLD_NOLOAD returns a handle only if the file is still mapped and never loads it; that
    // handle holds a reference, which is why dlclose follows.
    void* stillLoaded =
        dlopen(NativeLibrary::file("Felspar").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    EXPECT_EQ(nullptr, stillLoaded) << "the library stayed mapped";
    if (stillLoaded != nullptr) {
        dlclose(stillLoaded);
    }
    // Loading again starts from the values at load.
    NativeLibrary again("Felspar");
    // A fresh load reads 0, so no count survives from the earlier load.
    EXPECT_EQ(0, again.inputmonitorGetLastInputTime());
}

}  // namespace
