/*
 * Forwards each interface operation unchanged to the static Win32Access call, so the first call of
 * any method may load the native library and throw UnsatisfiedLinkError. Only isScreenSaverRunning
 * converts its result, mapping any nonzero code to true.
 */
#include "lib/win32/Win32Impl.h"

#include "lib/win32/Win32Access.h"

namespace dunmerrow::lib::win32 {

std::int32_t Win32Impl::getHwndByName(const std::string& title) {
    return Win32Access::getHwndByName(title);
}

std::int64_t Win32Impl::getLastInputTime() {
    return Win32Access::getLastInputTime();
}

std::string Win32Impl::getOsVersion() {
    return Win32Access::getOsVersion();
}

bool Win32Impl::isScreenSaverRunning() {
    return Win32Access::isScreenSaverRunning() != 0;
}

std::int32_t Win32Impl::makeApplicationSingleton(const std::string& name) {
    return Win32Access::makeApplicationSingleton(name);
}

void Win32Impl::setWindowAlwaysOnTop(std::int32_t window) {
    Win32Access::setWindowAlwaysOnTop(window);
}

void Win32Impl::setWindowNameOnTop(const std::string& title) {
    Win32Access::setWindowNameOnTop(title);
}

}  // namespace dunmerrow::lib::win32
