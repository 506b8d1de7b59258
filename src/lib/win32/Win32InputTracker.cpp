/*
 * Detects input by comparing the facade's last-input stamp with the one stored at the previous
 * reading.
 */
#include "lib/win32/Win32InputTracker.h"

#include <utility>

#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::win32 {

namespace {

// This runs in the member initializer, so a null facade throws before prevInputTime_ dereferences
// it. winInterface_ is declared first and so is initialized first.
std::shared_ptr<Win32Interface> requireFacade(std::shared_ptr<Win32Interface> winInterface) {
    if (!winInterface) {
        throw util::NullPointerError("winInterface");
    }
    return winInterface;
}

}  // namespace

Win32InputTracker::Win32InputTracker(std::shared_ptr<Win32Interface> winInterface)
    : winInterface_(requireFacade(std::move(winInterface))),
      prevInputTime_(winInterface_->getLastInputTime()) {}

bool Win32InputTracker::inputDetected() {
    std::int64_t inputTime = winInterface_->getLastInputTime();
    if (inputTime == prevInputTime_) {
        return false;
    }
    prevInputTime_ = inputTime;
    return true;
}

}  // namespace dunmerrow::lib::win32
