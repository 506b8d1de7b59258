#pragma once

#include "lib/ui/dialog/bugreport/BugReportTextView.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

class BugReportModelInterface;

// Shows what the report contains (header and stack trace), read-only, unwrapped.
class BugReportContentsView : public BugReportTextView {
public:
    // Its parent is the window active when it is made.
    explicit BugReportContentsView(BugReportModelInterface& model);
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
