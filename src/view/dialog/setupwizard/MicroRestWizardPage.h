/*
 * Declares the setup wizard's microrest page as a HostedWizardPage over MicroRestPage. It reuses
 * the inherited constructor and adds only the factory for the hosted page.
 */
#pragma once

#include "view/dialog/setupwizard/HostedWizardPage.h"
#include "view/page/MicroRestPage.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

// The setup wizard's page for microrests.
class MicroRestWizardPage : public HostedWizardPage<page::MicroRestPage> {
    Q_OBJECT

public:
    using HostedWizardPage::HostedWizardPage;

protected:
    // Called from createControl, which the wizard runs as soon as the page is added.
    std::unique_ptr<page::MicroRestPage> createPage(QWidget* parent) override;
};

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
