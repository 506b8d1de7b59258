#pragma once

#include <exception>

namespace dunmerrow::lib::ui::dialog::bugreport {

// The program-wide handler of unexpected errors.
class BugReportHelper {
public:
    BugReportHelper() = delete;

    // Logs the error and runs the problem dialog for it; returns when the user has closed it.
    // UI thread only (or, before the UI exists, the main thread that will run it).
    static void reportBug(const std::exception& error);
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
