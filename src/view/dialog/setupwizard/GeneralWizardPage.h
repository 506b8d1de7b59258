#pragma once

#include "view/dialog/setupwizard/HostedWizardPage.h"
#include "view/page/GeneralPage.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

// The setup wizard's page for window behaviour.
class GeneralWizardPage : public HostedWizardPage<page::GeneralPage> {
    Q_OBJECT

public:
    using HostedWizardPage::HostedWizardPage;

protected:
    std::unique_ptr<page::GeneralPage> createPage(QWidget* parent) override;
};

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
