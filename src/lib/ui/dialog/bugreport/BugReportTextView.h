#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <functional>
#include <string>

#include "lib/ui/dialog/bugreport/SimpleTitleAreaView.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

// A problem-report dialog that shows one text, read-only, in a box of at least 400 x 300
// pixels inside margins of 15. Its window title is the application's name followed by the
// caption; its parent is the window active when it is made.
class BugReportTextView : public SimpleTitleAreaView {
public:
    // text is read when the dialog is built.
    BugReportTextView(const QString& caption, QString titleText, std::function<std::string()> text,
                      QPlainTextEdit::LineWrapMode wrap);

    QWidget* createDialogArea(QWidget* parent) override;

private:
    std::function<std::string()> text_;
    QPlainTextEdit::LineWrapMode wrap_;
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
