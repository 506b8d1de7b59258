#include "lib/ui/dialog/bugreport/BugReportReponseView.h"

#include "lib/ui/dialog/bugreport/BugReportModelInterface.h"
#include "lib/ui/dialog/bugreport/BugReportStaticContent.h"
#include "lib/ui/dialog/bugreport/BugReportTextArea.h"
#include "lib/ui/dialog/bugreport/BugReportView.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

BugReportReponseView::BugReportReponseView(BugReportModelInterface& model)
    : SimpleTitleAreaView(activeShell(),
                          QString::fromStdString(BugReportStaticContent::getApplicationName()) +
                              QStringLiteral(" Problem Response"),
                          BugReportView::IMAGE,
                          QStringLiteral("Response details for your submission"),
                          BugReportView::IMAGE),
      model_(model) {}

QWidget* BugReportReponseView::createDialogArea(QWidget* parent) {
    return BugReportTextArea::create(parent, QString::fromStdString(model_.getResponse()),
                                     QPlainTextEdit::WidgetWidth);
}

}  // namespace dunmerrow::lib::ui::dialog::bugreport
