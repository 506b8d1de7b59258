#include "view/dialog/setupwizard/GeneralWizardPage.h"

#include <QBoxLayout>

#include "lib/persistance/IPreferenceStore.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

GeneralWizardPage::GeneralWizardPage(const QString& pageName, const QString& title,
                                     const QString& description, const QPixmap& titleImage,
                                     lib::persistance::IPreferenceStore& store, QWidget* parent)
    : ExtWizardPage(pageName, title, titleImage, getPageId(), parent), preferenceStore_(store) {
    setSubTitle(description);
}

GeneralWizardPage::~GeneralWizardPage() = default;

void GeneralWizardPage::createControl() {
    if (generalPage_) {
        return;
    }
    generalPage_ = std::make_unique<page::GeneralPage>(this);
    generalPage_->setControls(preferenceStore_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(generalPage_->getComposite());
}

void GeneralWizardPage::performFinish() {
    if (generalPage_) {
        generalPage_->getControls(preferenceStore_);
    }
}

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
