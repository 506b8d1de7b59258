#pragma once

#include <string>

namespace dunmerrow::lib::ui::dialog::bugreport {

// What the problem-report dialogs need of a report.
class BugReportModelInterface {
public:
    virtual ~BugReportModelInterface() = default;

    // The report's text: header and stack trace.
    virtual std::string getContent() const = 0;
    // The tracker's answer or the failure text; "" before a submission.
    virtual std::string getResponse() const = 0;
    // Sends the report with the e-mail address and description as entered (either may be
    // empty) and keeps the answer.
    virtual void submit(const std::string& emailAddress, const std::string& description) = 0;

protected:
    BugReportModelInterface() = default;
    BugReportModelInterface(const BugReportModelInterface&) = default;
    BugReportModelInterface& operator=(const BugReportModelInterface&) = default;
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
