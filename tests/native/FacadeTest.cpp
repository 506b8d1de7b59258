// The facade in this process, over the Ondrake build beside the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "XSupport.h"
#include "lib/win32/Win32Access.h"
#include "lib/win32/Win32Factory.h"
#include "lib/win32/Win32Impl.h"
#include "lib/win32/Win32InputTracker.h"

namespace {

using namespace dunmerrow::lib::win32;
using dunmerrow::test::waitUntil;

// Fixture that skips every test when no X display is set, because each test drives a live X server
// through the facade.
class FacadeTest : public testing::Test {
protected:
    void SetUp() override {
        if (!dunmerrow::test::haveDisplay()) {
            GTEST_SKIP() << "needs an X display (DISPLAY is not set)";
        }
    }
};

TEST_F(FacadeTest, TextsReachTheLibraryAndBack) {
    Win32Impl facade;
    // The facade returns the library's OS description, which on this platform starts with "Linux "
    // followed by the kernel numbers.
    EXPECT_TRUE(facade.getOsVersion().starts_with("Linux ")) << facade.getOsVersion();
    // The process id makes the title unique, so the lookup cannot find a window left behind by
    // another run.
    const std::string title = "Maravane facade " + std::to_string(getpid());
    dunmerrow::test::TestWindow window(title);
    // The window manager may list a new window only after a delay, so the lookup is polled instead
    // of read once.
    ASSERT_TRUE(waitUntil([&] { return facade.getHwndByName(title) != 0; }));
    EXPECT_EQ(static_cast<std::int32_t>(window.id()), facade.getHwndByName(title));
    facade.setWindowNameOnTop(title);
    EXPECT_TRUE(waitUntil([&] { return window.isAbove(); }));
}

// Many threads make the first calls together: each binds safely and all agree.
TEST_F(FacadeTest, ConcurrentFirstCallsBindOnce) {
    // Spin flag released all at once, so the eight threads make their first facade calls as close
    // together as possible.
    std::atomic<bool> go{false};
    std::vector<std::int64_t> stamps(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < stamps.size(); ++t) {
        threads.emplace_back([&, t] {
            while (!go.load()) {
            }
            Win32Access::isScreenSaverRunning();
            stamps[t] = Win32Access::getLastInputTime();
        });
    }
    go = true;
    for (auto& thread : threads) {
        thread.join();
    }
    // Each stamp is compared with the first one, so a thread that bound differently or read
    // another value fails the test.
    for (std::int64_t stamp : stamps) {
        EXPECT_EQ(stamps.front(), stamp);
    }
}

TEST_F(FacadeTest, TrackerSeesRealInput) {
    Win32Factory::forgetResolvedClass();
    Win32InputTracker tracker(Win32Factory::create());
    // No input has been made since the tracker was created, so nothing may be reported yet.
    EXPECT_FALSE(tracker.inputDetected());
    ASSERT_TRUE(dunmerrow::test::xdotool("key shift"));
    EXPECT_TRUE(waitUntil([&] { return tracker.inputDetected(); }));
    // Once the key press has been reported, the next call reads false, so a detection is used up
    // by the call that returns it.
    EXPECT_FALSE(tracker.inputDetected());
}

}  // namespace
