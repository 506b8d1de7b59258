#pragma once

#include "lib/ui/dialog/bugreport/SimpleTitleAreaView.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

class BugReportModelInterface;

// Shows the tracker's answer to a submission (or the failure text), read-only, wrapped.
class BugReportReponseView : public SimpleTitleAreaView {
public:
    // Its parent is the window active when it is made.
    explicit BugReportReponseView(BugReportModelInterface& model);

    QWidget* createDialogArea(QWidget* parent) override;

private:
    BugReportModelInterface& model_;
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
