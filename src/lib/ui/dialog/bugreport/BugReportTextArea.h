#pragma once

#include <QPlainTextEdit>
#include <QString>

class QWidget;

namespace dunmerrow::lib::ui::dialog::bugreport {

// The content area of the contents and answer dialogs: one read-only text box of 400 x 300
// pixels inside margins of 15 and spacing 10.
class BugReportTextArea {
public:
    BugReportTextArea() = delete;

    static QWidget* create(QWidget* parent, const QString& text, QPlainTextEdit::LineWrapMode wrap);
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
