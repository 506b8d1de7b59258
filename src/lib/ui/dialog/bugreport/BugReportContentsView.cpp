#include "lib/ui/dialog/bugreport/BugReportContentsView.h"

#include "lib/ui/dialog/bugreport/BugReportModelInterface.h"
#include "lib/ui/dialog/bugreport/BugReportStaticContent.h"
#include "lib/ui/dialog/bugreport/BugReportTextArea.h"
#include "lib/ui/dialog/bugreport/BugReportView.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

BugReportContentsView::BugReportContentsView(BugReportModelInterface& model)
    : SimpleTitleAreaView(activeShell(),
                          QString::fromStdString(BugReportStaticContent::getApplicationName()) +
                              QStringLiteral(" Problem Contents"),
                          BugReportView::IMAGE,
                          QStringLiteral("Contents of the problem report that will be submitted"),
                          BugReportView::IMAGE),
      model_(model) {}

QWidget* BugReportContentsView::createDialogArea(QWidget* parent) {
    return BugReportTextArea::create(parent, QString::fromStdString(model_.getContent()),
                                     QPlainTextEdit::NoWrap);
}

}  // namespace dunmerrow::lib::ui::dialog::bugreport
