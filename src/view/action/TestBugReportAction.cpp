/*
 * Makes a plain Qt action that hands a freshly built IllegalStateError, carrying the fixed test
 * message, to the bug-report helper.
 */
#include "view/action/TestBugReportAction.h"

#include "lib/ui/dialog/bugreport/BugReportHelper.h"
#include "lib/util/IllegalStateError.h"

namespace dunmerrow::maravane::view::action {

TestBugReportAction::TestBugReportAction(QObject* parent) : QAction(TEXT, parent) {
    // Without this connection the menu entry would show but do nothing when chosen.
    connect(this, &QAction::triggered, this, &TestBugReportAction::run);
}

void TestBugReportAction::run() {
    lib::ui::dialog::bugreport::BugReportHelper::reportBug(lib::util::IllegalStateError(MESSAGE));
}

}  // namespace dunmerrow::maravane::view::action
