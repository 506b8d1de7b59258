/*
 * Points the shared text dialog at the report content, unwrapped so that stack-trace lines keep
 * their layout.
 */
#include "lib/ui/dialog/bugreport/BugReportContentsView.h"

#include "lib/ui/dialog/bugreport/BugReportModelInterface.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

// The lambda holds the model by reference, so the model must outlive the view.
BugReportContentsView::BugReportContentsView(BugReportModelInterface& model)
    : BugReportTextView(
          QStringLiteral(" Problem Contents"),
          QStringLiteral("Contents of the problem report that will be submitted"),
          [&model] { return model.getContent(); }, QPlainTextEdit::NoWrap) {}

}  // namespace dunmerrow::lib::ui::dialog::bugreport
