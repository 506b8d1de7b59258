#include "lib/ui/window/VisualDescDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "lib/ui/help/HelpContentManager.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/resource/VisualDescManager.h"
#include "lib/ui/window/TitleArea.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::window {

VisualDescDialog::VisualDescDialog(QWidget* parent, std::string dialogName)
    : QDialog(parent), dialogName_(std::move(dialogName)) {}

std::string VisualDescDialog::getDialogName() const {
    return dialogName_;
}

void VisualDescDialog::create() {
    if (!created_) {
        created_ = true;
        createContents();
    }
}

void VisualDescDialog::setVisible(bool visible) {
    if (visible) {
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
    titleArea_->setTitle(title);
}

void VisualDescDialog::setMessage(const QString& message) {
    titleArea_->setMessage(message);
}

void VisualDescDialog::setTitleImage(const QPixmap& image) {
    titleArea_->setTitleImage(image);
}

void VisualDescDialog::createContents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    titleArea_ = new TitleArea(this);
    layout->addWidget(titleArea_);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addWidget(createDialogArea(this), 1);
    buttonBar_ = new QDialogButtonBox(this);
    buttonBar_->setContentsMargins(8, 8, 8, 8);
    connect(buttonBar_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBar_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    createButtonsForButtonBar(buttonBar_);
    layout->addWidget(buttonBar_);

    const auto desc = resource::VisualDescManager::getVisualDesc(dialogName_);
    setWindowTitle(QString::fromStdString(desc->getText()));
    setMessage(QString::fromStdString(desc->getToolTip().value_or("")));
    const auto imageName = desc->getImageName();
    if (!imageName) {
        throw util::NullPointerError("fileName");
    }
    setTitleImage(resource::ImageManager::getImage(*imageName));
    help::HelpContentManager::addControlHelpSelection(this, getDialogName());
}

}  // namespace dunmerrow::lib::ui::window
