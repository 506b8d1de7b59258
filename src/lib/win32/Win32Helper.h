#pragma once

#include <string>

namespace dunmerrow::lib::win32 {

class Win32Helper {
public:
    Win32Helper() = delete;

    // Claims the system-wide single instance of the name through a new facade object:
    // true when this process now holds it. Throws NullPointerError when the factory
    // cannot make the facade.
    static bool makeSingleInstance(const std::string& name);
};

}  // namespace dunmerrow::lib::win32
