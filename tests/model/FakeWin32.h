#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "lib/util/SystemProperties.h"
#include "lib/win32/Win32Factory.h"
#include "lib/win32/Win32Interface.h"

namespace dunmerrow::test {

// The desktop that every fake facade object of a test reads.
struct FakeDesktop {
    std::atomic<std::int64_t> lastInputTime{1000};
    // Every reading sees fresh input, as if the user never stopped typing.
    std::atomic<bool> alwaysActive{false};
    std::atomic<bool> screenSaverRunning{false};
    // How often any facade read the last-input time.
    std::atomic<int> reads{0};

    void input() { lastInputTime.fetch_add(1); }
};

// A facade over a FakeDesktop, selected through the factory like the real implementation.
class FakeWin32 final : public lib::win32::Win32Interface {
public:
    static constexpr const char* CLASS_NAME = "com.dunmerrow.test.FakeWin32";

    explicit FakeWin32(std::shared_ptr<FakeDesktop> desktop) : desktop_(std::move(desktop)) {}

    std::int32_t getHwndByName(const std::string&) override { return 0; }
    std::int64_t getLastInputTime() override {
        ++desktop_->reads;
        if (desktop_->alwaysActive) {
            return desktop_->lastInputTime.fetch_add(1) + 1;
        }
        return desktop_->lastInputTime;
    }
    std::string getOsVersion() override { return "FakeOS"; }
    bool isScreenSaverRunning() override { return desktop_->screenSaverRunning; }
    std::int32_t makeApplicationSingleton(const std::string&) override { return 1; }
    void setWindowAlwaysOnTop(std::int32_t) override {}
    void setWindowNameOnTop(const std::string&) override {}

private:
    std::shared_ptr<FakeDesktop> desktop_;
};

// Registers the fake under its class name and selects it through the system property, as
// the program would be configured; undone by the destructor.
class FakeWin32Installation {
public:
    FakeWin32Installation() : desktop_(std::make_shared<FakeDesktop>()) {
        lib::win32::Win32Factory::registerImplementation(
            FakeWin32::CLASS_NAME,
            [desktop = desktop_] { return std::make_unique<FakeWin32>(desktop); });
        lib::util::SystemProperties::setProperty(lib::win32::Win32Factory::PROPERTY_KEY,
                                                 FakeWin32::CLASS_NAME);
        lib::win32::Win32Factory::forgetResolvedClass();
    }
    ~FakeWin32Installation() {
        lib::util::SystemProperties::clearProperty(lib::win32::Win32Factory::PROPERTY_KEY);
        lib::win32::Win32Factory::forgetResolvedClass();
    }
    FakeWin32Installation(const FakeWin32Installation&) = delete;
    FakeWin32Installation& operator=(const FakeWin32Installation&) = delete;

    FakeDesktop& desktop() { return *desktop_; }

private:
    std::shared_ptr<FakeDesktop> desktop_;
};

}  // namespace dunmerrow::test
