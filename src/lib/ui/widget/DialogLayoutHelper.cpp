/*
 * Creates dialog building blocks as children of the given widget, so Qt's parent ownership deletes
 * them; the caller only places and fills them.
 */
#include "lib/ui/widget/DialogLayoutHelper.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QVBoxLayout>

namespace dunmerrow::lib::ui::widget {

QVBoxLayout* DialogLayoutHelper::createColumn(QWidget* widget, int margin, int spacing) {
    // Passing widget to the constructor installs this layout on it at once.
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

QFrame* DialogLayoutHelper::createSeparator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QDialogButtonBox* DialogLayoutHelper::createButtonBar(QWidget* parent, QDialog* roleTarget) {
    auto* bar = new QDialogButtonBox(Qt::Horizontal, parent);
    // The bar's own margins add to whatever spacing the surrounding layout gives it.
    bar->setContentsMargins(BUTTON_BAR_MARGIN, BUTTON_BAR_MARGIN, BUTTON_BAR_MARGIN,
                            BUTTON_BAR_MARGIN);
    // Without a dialog, accepted and rejected stay unconnected, and the caller must handle them.
    if (roleTarget != nullptr) {
        QObject::connect(bar, &QDialogButtonBox::accepted, roleTarget, &QDialog::accept);
        QObject::connect(bar, &QDialogButtonBox::rejected, roleTarget, &QDialog::reject);
    }
    return bar;
}

}  // namespace dunmerrow::lib::ui::widget
