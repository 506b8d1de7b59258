#pragma once

#include <cstdint>
#include <memory>

#include "lib/win32/Win32Interface.h"

namespace dunmerrow::lib::win32 {

// Whether keyboard or mouse input happened since the tracker was last asked. The
// constructor makes the first reading (which starts the library's input monitor when it
// is the first in the process). One thread reads a tracker after its construction.
class Win32InputTracker {
public:
    // Throws NullPointerError for a null facade.
    explicit Win32InputTracker(std::shared_ptr<Win32Interface> winInterface);
    virtual ~Win32InputTracker() = default;

    Win32InputTracker(const Win32InputTracker&) = delete;
    Win32InputTracker& operator=(const Win32InputTracker&) = delete;

    // True when the last-input stamp differs from the previous reading (which it then
    // replaces); one native call, no allocation.
    virtual bool inputDetected();

private:
    const std::shared_ptr<Win32Interface> winInterface_;
    std::int64_t prevInputTime_;
};

}  // namespace dunmerrow::lib::win32
