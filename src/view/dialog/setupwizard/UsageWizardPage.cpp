/*
 * Supplies the usage settings page to the setup wizard; it needs only its parent.
 */
#include "view/dialog/setupwizard/UsageWizardPage.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

std::unique_ptr<page::UsagePage> UsageWizardPage::createPage(QWidget* parent) {
    return std::make_unique<page::UsagePage>(parent);
}

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
