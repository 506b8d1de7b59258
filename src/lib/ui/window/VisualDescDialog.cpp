/*
 * Builds a dialog on its first show as one column: title area, separator, content area and button
 * bar. It then fills the window title, message and image from the visual description looked up by
 * the dialog's name. Subclasses shape the middle and the buttons through the two virtual create
 * hooks. These run inside createContents, after construction, so the overrides take effect.
 */
#include "lib/ui/window/VisualDescDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "lib/ui/help/HelpContentManager.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/resource/VisualDescManager.h"
#include "lib/ui/widget/DialogLayoutHelper.h"
#include "lib/ui/window/TitleArea.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::window {

VisualDescDialog::VisualDescDialog(QWidget* parent, std::string dialogName)
    : QDialog(parent), dialogName_(std::move(dialogName)) {
    setMinimumWidth(MINIMUM_WIDTH);
}

std::string VisualDescDialog::getDialogName() const {
    return dialogName_;
}

void VisualDescDialog::create() {
    // The flag is set before building, so a failure partway through leaves it set and a later show
    // does not build again.
    if (!created_) {
        created_ = true;
        createContents();
    }
}

QSize VisualDescDialog::sizeHint() const {
    // Opened at least as wide as the minimum, with the height the message needs at that width.
    QSize hint = QDialog::sizeHint();
    const int width = std::max(hint.width(), minimumWidth());
    // Only a widened hint needs a new height. For example, a natural 300×200 hint widened to 450
    // gets the layout's height at 450, which is lower when the wrapped message needs fewer lines.
    if (width != hint.width() && layout() != nullptr && layout()->hasHeightForWidth()) {
        hint.setHeight(layout()->totalHeightForWidth(width));
    }
    hint.setWidth(width);
    return hint;
}

void VisualDescDialog::setVisible(bool visible) {
    if (visible) {
        // Building before QDialog::setVisible means the layout exists when Qt sizes the dialog for
        // its first show.
        create();
    }
    QDialog::setVisible(visible);
}

QWidget* VisualDescDialog::createDialogArea(QWidget* parent) {
    return new QWidget(parent);
}

void VisualDescDialog::createButtonsForButtonBar(QDialogButtonBox* buttonBar) {
    buttonBar->addButton(QDialogButtonBox::Ok)->setDefault(true);
    buttonBar->addButton(QDialogButtonBox::Cancel);
}

void VisualDescDialog::setTitle(const QString& title) {
    // Needs the contents made first: titleArea_ is null until create() has run.
    titleArea_->setTitle(title);
}

void VisualDescDialog::setMessage(const QString& message) {
    titleArea_->setMessage(message);
}

void VisualDescDialog::setTitleImage(const QPixmap& image) {
    titleArea_->setTitleImage(image);
}

void VisualDescDialog::createContents() {
    using widget::DialogLayoutHelper;
    QVBoxLayout* layout = DialogLayoutHelper::createColumn(this);
    titleArea_ = new TitleArea(this);
    layout->addWidget(titleArea_);
    layout->addWidget(DialogLayoutHelper::createSeparator(this));
    // Stretch 1 gives the content area any height beyond what the other rows need.
    layout->addWidget(createDialogArea(this), 1);
    buttonBar_ = DialogLayoutHelper::createButtonBar(this, this);
    createButtonsForButtonBar(buttonBar_);
    layout->addWidget(buttonBar_);

    const auto desc = resource::VisualDescManager::getVisualDesc(dialogName_);
    setWindowTitle(QString::fromStdString(desc->getText()));
    setMessage(QString::fromStdString(desc->getToolTip().value_or("")));
    const auto imageName = desc->getImageName();
    // The layout, window title and message are already in place when a missing image name raises
    // here.
    if (!imageName) {
        throw util::NullPointerError("fileName");
    }
    setTitleImage(resource::ImageManager::getImage(*imageName));
    help::HelpContentManager::addControlHelpSelection(this, getDialogName());
}

}  // namespace dunmerrow::lib::ui::window
