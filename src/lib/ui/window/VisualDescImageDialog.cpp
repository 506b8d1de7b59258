/*
 * Builds, once, on first show or create(), a margin-free column holding the content area and a
 * button bar. The content area is where the visual description is read: it sets the window title,
 * places the picture over a separator and records the picture's bounds for the size getters.
 */
#include "lib/ui/window/VisualDescImageDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/resource/VisualDescManager.h"
#include "lib/ui/widget/DialogLayoutHelper.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::window {

VisualDescImageDialog::VisualDescImageDialog(QWidget* parent, std::string dialogName)
    : QDialog(parent), dialogName_(std::move(dialogName)) {}

std::string VisualDescImageDialog::getDialogName() const {
    return dialogName_;
}

int VisualDescImageDialog::getImageHeight() const {
    return imageBounds_.height();
}

int VisualDescImageDialog::getImageWidth() const {
    return imageBounds_.width();
}

void VisualDescImageDialog::create() {
    if (created_) {
        return;
    }
    created_ = true;
    using widget::DialogLayoutHelper;
    auto* layout = new QVBoxLayout(this);
    // No outer margins, so the picture can meet the dialog's edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createDialogArea(this), 1);
    buttonBar_ = DialogLayoutHelper::createButtonBar(this, this);
    createButtonsForButtonBar(buttonBar_);
    layout->addWidget(buttonBar_);
}

void VisualDescImageDialog::setVisible(bool visible) {
    if (visible) {
        create();
    }
    QDialog::setVisible(visible);
}

QWidget* VisualDescImageDialog::createDialogArea(QWidget* parent) {
    const auto desc = resource::VisualDescManager::getVisualDesc(dialogName_);
    // The window title is set before the image check, so it stays set even when the lookup below
    // raises.
    setWindowTitle(QString::fromStdString(desc->getText()));

    auto* area = new QWidget(parent);
    QVBoxLayout* layout = widget::DialogLayoutHelper::createColumn(area);
    area->setFont(parent->font());

    const auto imageName = desc->getImageName();
    if (!imageName) {
        // The area is deleted here before raising rather than being left as a hidden child of
        // parent.
        delete area;
        throw util::NullPointerError("fileName");
    }
    const QPixmap image = resource::ImageManager::getImage(*imageName);
    auto* picture = new QLabel(area);
    picture->setPixmap(image);
    layout->addWidget(picture);
    // Kept for getImageWidth and getImageHeight, e.g. 400 and 80 for a 400×80 pixmap.
    imageBounds_ = image.rect();

    layout->addWidget(widget::DialogLayoutHelper::createSeparator(area));
    return area;
}

void VisualDescImageDialog::createButtonsForButtonBar(QDialogButtonBox* buttonBar) {
    buttonBar->addButton(QDialogButtonBox::Ok)->setDefault(true);
    buttonBar->addButton(QDialogButtonBox::Cancel);
}

}  // namespace dunmerrow::lib::ui::window
