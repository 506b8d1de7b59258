/*
 * Builds a dialog that shows one text, read-only. The base class supplies the window, title strip
 * and OK button. This class adds the content area, filling it from the stored text function each
 * time the dialog is built.
 */
#include "lib/ui/dialog/bugreport/BugReportTextView.h"

#include <QVBoxLayout>
#include <QWidget>

#include <utility>

#include "lib/ui/dialog/bugreport/BugReportStaticContent.h"
#include "lib/ui/dialog/bugreport/BugReportView.h"
#include "lib/ui/widget/DialogLayoutHelper.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

// activeShell() is read here, when the object is made, not when it is opened. The same image
// serves as window icon and title icon, and the caption is appended to the application's name
// without a separator.
BugReportTextView::BugReportTextView(const QString& caption, QString titleText,
                                     std::function<std::string()> text,
                                     QPlainTextEdit::LineWrapMode wrap)
    : SimpleTitleAreaView(
          activeShell(),
          QString::fromStdString(BugReportStaticContent::getApplicationName()) + caption,
          BugReportView::IMAGE, std::move(titleText), BugReportView::IMAGE),
      text_(std::move(text)),
      wrap_(wrap) {}

QWidget* BugReportTextView::createDialogArea(QWidget* parent) {
    auto* area = new QWidget(parent);
    QVBoxLayout* layout = widget::DialogLayoutHelper::createColumn(area, 15, 10);
    auto* box = new QPlainTextEdit(area);
    box->setReadOnly(true);
    box->setLineWrapMode(wrap_);
    // The text is produced now, when open() builds the dialog, so it shows the state at that
    // moment rather than at construction.
    box->setPlainText(QString::fromStdString(text_()));
    box->setMinimumSize(400, 300);
    layout->addWidget(box);
    return area;
}

}  // namespace dunmerrow::lib::ui::dialog::bugreport
