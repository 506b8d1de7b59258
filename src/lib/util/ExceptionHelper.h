#pragma once

#include <exception>
#include <string>

namespace dunmerrow::lib::util {

// Text forms of errors for problem reports.
class ExceptionHelper {
public:
    ExceptionHelper() = delete;

    // The error's line ("Type: message"), a "\tat <frame>" line per captured frame, then for
    // each nested cause a "Caused by: " line and its frames. Never raises: when the conversion
    // fails it logs the failure and returns the error's own line.
    static std::string stackTraceAsString(const std::exception& error);

    // "Type: message", or the type alone when the message is empty.
    static std::string describe(const std::exception& error);
};

}  // namespace dunmerrow::lib::util
