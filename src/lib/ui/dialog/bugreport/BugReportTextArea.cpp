/*
 * Builds a content area that stands on its own: a widget whose vertical layout holds one read-only
 * plain-text box with the given text and wrap mode.
 */
#include "lib/ui/dialog/bugreport/BugReportTextArea.h"

#include <QVBoxLayout>
#include <QWidget>

namespace dunmerrow::lib::ui::dialog::bugreport {

QWidget* BugReportTextArea::create(QWidget* parent, const QString& text,
                                   QPlainTextEdit::LineWrapMode wrap) {
    // The area is a child of parent and the box a child of the area, so the box goes with the
    // area; the caller still has to place the area in a layout.
    auto* area = new QWidget(parent);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->setSpacing(10);
    auto* box = new QPlainTextEdit(area);
    box->setReadOnly(true);
    box->setLineWrapMode(wrap);
    box->setPlainText(text);
    box->setMinimumSize(400, 300);
    layout->addWidget(box);
    return area;
}

}  // namespace dunmerrow::lib::ui::dialog::bugreport
