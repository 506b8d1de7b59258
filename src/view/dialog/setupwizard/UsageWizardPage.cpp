#include "view/dialog/setupwizard/UsageWizardPage.h"

#include <QBoxLayout>

#include "lib/persistance/IPreferenceStore.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

UsageWizardPage::UsageWizardPage(const QString& pageName, const QString& title,
                                 const QString& description, const QPixmap& titleImage,
                                 lib::persistance::IPreferenceStore& store, QWidget* parent)
    : ExtWizardPage(pageName, title, titleImage, getPageId(), parent), preferenceStore_(store) {
    setSubTitle(description);
}

UsageWizardPage::~UsageWizardPage() = default;

void UsageWizardPage::createControl() {
    if (usagePage_) {
        return;
    }
    usagePage_ = std::make_unique<page::UsagePage>(this);
    usagePage_->setControls(preferenceStore_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(usagePage_->getComposite());
}

void UsageWizardPage::performFinish() {
    if (usagePage_) {
        usagePage_->getControls(preferenceStore_);
    }
}

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
