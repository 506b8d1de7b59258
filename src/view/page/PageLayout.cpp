#include "view/page/PageLayout.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace dunmerrow::maravane::view::page {

QBoxLayout* PageLayout::createColumn(QWidget* widget) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);
    layout->setSpacing(SPACING);
    return layout;
}

void PageLayout::makeWrapping(QLabel* label, int indent) {
    label->setWordWrap(true);
    label->setContentsMargins(indent, 0, 0, 0);
    label->setFixedWidth(LABEL_WIDTH + indent);
    // Room for every wrapped line: the layouts of the hosting dialogs do not ask the label's
    // height for its width.
    label->setMinimumHeight(label->heightForWidth(LABEL_WIDTH + indent));
}

}  // namespace dunmerrow::maravane::view::page
