#pragma once

#include "lib/ui/dialog/bugreport/SimpleTitleAreaView.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

class BugReportModelInterface;

// Shows what the report contains (header and stack trace), read-only, unwrapped.
class BugReportContentsView : public SimpleTitleAreaView {
public:
    // Its parent is the window active when it is made.
    explicit BugReportContentsView(BugReportModelInterface& model);

    QWidget* createDialogArea(QWidget* parent) override;

private:
    BugReportModelInterface& model_;
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
