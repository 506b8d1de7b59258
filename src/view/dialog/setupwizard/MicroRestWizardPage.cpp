/*
 * Creates the microrest page for the setup wizard and passes it this wizard page's own id.
 */
#include "view/dialog/setupwizard/MicroRestWizardPage.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

// The id is "WizardPage." followed by MicroRestPage's id.
std::unique_ptr<page::MicroRestPage> MicroRestWizardPage::createPage(QWidget* parent) {
    return std::make_unique<page::MicroRestPage>(parent, getPageId());
}

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
