#pragma once

#include <string>

namespace dunmerrow::lib::ui::dialog::bugreport {

// What the problem dialog asks of its controller.
class BugReportControllerInterface {
public:
    virtual ~BugReportControllerInterface() = default;

    // Shows the report's contents in a dialog of their own; returns when it is closed.
    virtual void displayReportContents() = 0;
    // Sends the report with the address and description as entered.
    virtual void submit(const std::string& emailAddress, const std::string& description) = 0;

protected:
    BugReportControllerInterface() = default;
    BugReportControllerInterface(const BugReportControllerInterface&) = default;
    BugReportControllerInterface& operator=(const BugReportControllerInterface&) = default;
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
