/*
 * Points the shared text dialog at the stored answer, wrapped at the widget width.
 */
#include "lib/ui/dialog/bugreport/BugReportReponseView.h"

#include "lib/ui/dialog/bugreport/BugReportModelInterface.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

BugReportReponseView::BugReportReponseView(BugReportModelInterface& model)
    : BugReportTextView(
          QStringLiteral(" Problem Response"),
          QStringLiteral("Response details for your submission"),
          [&model] { return model.getResponse(); }, QPlainTextEdit::WidgetWidth) {}

}  // namespace dunmerrow::lib::ui::dialog::bugreport
