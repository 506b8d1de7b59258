#pragma once

#include <string>

namespace dunmerrow::lib::ui::action {

// Hands web addresses to the desktop's default program for them.
class UrlLauncher {
public:
    enum class Result {
        OPENED,   // the desktop took the address
        REFUSED,  // not an http or https address: logged at warning level, not opened
        FAILED,   // the desktop could not open it
    };

    UrlLauncher() = delete;

    // Only absolute http and https addresses are handed on (QDesktopServices::openUrl).
    static Result launch(const std::string& address);
};

}  // namespace dunmerrow::lib::ui::action
