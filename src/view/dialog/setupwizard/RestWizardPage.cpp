#include "view/dialog/setupwizard/RestWizardPage.h"

#include <QBoxLayout>

#include "lib/persistance/IPreferenceStore.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

RestWizardPage::RestWizardPage(const QString& pageName, const QString& title,
                               const QString& description, const QPixmap& titleImage,
                               lib::persistance::IPreferenceStore& store, QWidget* parent)
    : ExtWizardPage(pageName, title, titleImage, getPageId(), parent), preferenceStore_(store) {
    setSubTitle(description);
}

RestWizardPage::~RestWizardPage() = default;

void RestWizardPage::createControl() {
    if (restPage_) {
        return;
    }
    restPage_ = std::make_unique<page::RestPage>(this, getPageId());
    restPage_->setControls(preferenceStore_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(restPage_->getComposite());
}

void RestWizardPage::performFinish() {
    if (restPage_) {
        restPage_->getControls(preferenceStore_);
    }
}

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
