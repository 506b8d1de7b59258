#pragma once

#include "lib/win32/Win32Interface.h"

namespace dunmerrow::lib::win32 {

// The default implementation: forwards every operation to Win32Access. Made through
// Win32Factory by its class name "com.dunmerrow.lib.win32.Win32Impl".
class Win32Impl : public Win32Interface {
public:
    static constexpr const char* CLASS_NAME = "com.dunmerrow.lib.win32.Win32Impl";

    Win32Impl() = default;

    std::int32_t getHwndByName(const std::string& title) override;
    std::int64_t getLastInputTime() override;
    std::string getOsVersion() override;
    bool isScreenSaverRunning() override;
    std::int32_t makeApplicationSingleton(const std::string& name) override;
    void setWindowAlwaysOnTop(std::int32_t window) override;
    void setWindowNameOnTop(const std::string& title) override;
};

}  // namespace dunmerrow::lib::win32
