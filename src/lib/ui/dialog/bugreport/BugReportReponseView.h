#pragma once

#include "lib/ui/dialog/bugreport/BugReportTextView.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

class BugReportModelInterface;

// Shows the tracker's answer to a submission (or the failure text), read-only, wrapped.
class BugReportReponseView : public BugReportTextView {
public:
    // Its parent is the window active when it is made.
    explicit BugReportReponseView(BugReportModelInterface& model);
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
