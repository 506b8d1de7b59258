/*
 * Creates the rest page for the setup wizard and passes it this wizard page's own id.
 */
#include "view/dialog/setupwizard/RestWizardPage.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

// The id is "WizardPage." followed by RestPage's id.
std::unique_ptr<page::RestPage> RestWizardPage::createPage(QWidget* parent) {
    return std::make_unique<page::RestPage>(parent, getPageId());
}

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
