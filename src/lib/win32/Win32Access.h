#pragma once

#include <cstdint>
#include <string>

namespace dunmerrow::lib::win32 {

// The operations of the native access library. Before the first operation the library is
// loaded from the executable's folder (the system property "maravane.nativeLibraryPath"
// names another folder): libOndrake.so, or libFelspar.so when that does not load or the
// display lacks the last-input service Ondrake counts input with. Each
// operation binds its export at its first call. A library that loads in neither build, or
// lacks an operation's export, fails that call with UnsatisfiedLinkError; the next call
// tries again.
class Win32Access {
public:
    Win32Access() = delete;

    static constexpr const char* LIBRARY_PATH_PROPERTY = "maravane.nativeLibraryPath";

    static std::int32_t getHwndByName(const std::string& title);
    static std::int64_t getLastInputTime();
    static std::string getOsVersion();
    // Nonzero while a screen saver runs.
    static std::int32_t isScreenSaverRunning();
    static std::int32_t makeApplicationSingleton(const std::string& name);
    static void setWindowAlwaysOnTop(std::int32_t window);
    static void setWindowNameOnTop(const std::string& title);
};

}  // namespace dunmerrow::lib::win32
