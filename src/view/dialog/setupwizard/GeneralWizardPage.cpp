/*
 * Supplies the general settings page to the setup wizard's general page; it needs only its parent.
 */
#include "view/dialog/setupwizard/GeneralWizardPage.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

std::unique_ptr<page::GeneralPage> GeneralWizardPage::createPage(QWidget* parent) {
    return std::make_unique<page::GeneralPage>(parent);
}

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
