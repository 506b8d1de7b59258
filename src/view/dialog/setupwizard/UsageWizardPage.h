#pragma once

#include "view/dialog/setupwizard/HostedWizardPage.h"
#include "view/page/UsagePage.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

// The setup wizard's page for how usage is measured.
class UsageWizardPage : public HostedWizardPage<page::UsagePage> {
    Q_OBJECT

public:
    using HostedWizardPage::HostedWizardPage;

protected:
    std::unique_ptr<page::UsagePage> createPage(QWidget* parent) override;
};

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
