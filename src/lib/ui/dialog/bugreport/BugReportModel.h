#pragma once

#include <exception>
#include <string>

#include "lib/ui/dialog/bugreport/BugReportModelInterface.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

// One problem report for one error: its content is fixed when it is made; submit posts it
// once and keeps the answer.
class BugReportModel : public BugReportModelInterface {
public:
    explicit BugReportModel(const std::exception& error);

    std::string getContent() const override { return content_; }
    std::string getResponse() const override { return response_; }
    void submit(const std::string& emailAddress, const std::string& description) override;

private:
    std::string errorText_;  // the error's own line: type name and message
    std::string content_;
    std::string response_;
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
