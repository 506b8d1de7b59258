#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lib/ui/dialog/bugreport/BugReportControllerInterface.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

class BugReportModelInterface;
class BugReportView;

// Runs the problem dialog of one report: the constructor opens it and returns when it has
// been closed.
class BugReportController : public BugReportControllerInterface {
public:
    explicit BugReportController(BugReportModelInterface& model);
    ~BugReportController() override;

    void displayReportContents() override;
    // An address that is not empty must match ".+@.+\.[a-z]+" somewhere, else a warning box
    // is shown and nothing is sent. Otherwise the report is sent, the answer dialog shown,
    // and the problem dialog closed.
    void submit(const std::string& emailAddress, const std::string& description) override;

    // Whether the address passes the check of submit (an empty one is not checked there).
    static bool isValidEmailAddress(std::string_view emailAddress);

private:
    BugReportModelInterface& model_;
    std::unique_ptr<BugReportView> view_;
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
