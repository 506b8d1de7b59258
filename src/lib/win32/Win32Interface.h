#pragma once

#include <cstdint>
#include <string>

namespace dunmerrow::lib::win32 {

// The operating system's window, input, version and mutex services.
class Win32Interface {
public:
    virtual ~Win32Interface() = default;

    // Handle of the top-level window whose title equals the text; 0 when there is none.
    virtual std::int32_t getHwndByName(const std::string& title) = 0;
    // Stamp of the most recent keyboard or mouse input; only a change between two readings
    // means anything (the unit depends on the library build).
    virtual std::int64_t getLastInputTime() = 0;
    // The operating-system description text.
    virtual std::string getOsVersion() = 0;
    virtual bool isScreenSaverRunning() = 0;
    // 1 when this process now holds the system-wide claim on the name, 0 when another
    // holder has it or the claim cannot be made safely.
    virtual std::int32_t makeApplicationSingleton(const std::string& name) = 0;
    // Makes the window topmost without moving or resizing it.
    virtual void setWindowAlwaysOnTop(std::int32_t window) = 0;
    // Makes the top-level window with that title topmost, when there is one.
    virtual void setWindowNameOnTop(const std::string& title) = 0;

protected:
    Win32Interface() = default;
    Win32Interface(const Win32Interface&) = default;
    Win32Interface& operator=(const Win32Interface&) = default;
};

}  // namespace dunmerrow::lib::win32
