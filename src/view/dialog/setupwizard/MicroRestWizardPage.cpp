#include "view/dialog/setupwizard/MicroRestWizardPage.h"

#include <QBoxLayout>

#include "lib/persistance/IPreferenceStore.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

MicroRestWizardPage::MicroRestWizardPage(const QString& pageName, const QString& title,
                                         const QString& description, const QPixmap& titleImage,
                                         lib::persistance::IPreferenceStore& store, QWidget* parent)
    : ExtWizardPage(pageName, title, titleImage, getPageId(), parent), preferenceStore_(store) {
    setSubTitle(description);
}

MicroRestWizardPage::~MicroRestWizardPage() = default;

void MicroRestWizardPage::createControl() {
    if (microRestPage_) {
        return;
    }
    microRestPage_ = std::make_unique<page::MicroRestPage>(this, getPageId());
    microRestPage_->setControls(preferenceStore_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(microRestPage_->getComposite());
}

void MicroRestWizardPage::performFinish() {
    if (microRestPage_) {
        microRestPage_->getControls(preferenceStore_);
    }
}

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
