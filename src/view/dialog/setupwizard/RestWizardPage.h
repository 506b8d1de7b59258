#pragma once

#include "view/dialog/setupwizard/HostedWizardPage.h"
#include "view/page/RestPage.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

// The setup wizard's page for rest breaks.
class RestWizardPage : public HostedWizardPage<page::RestPage> {
    Q_OBJECT

public:
    using HostedWizardPage::HostedWizardPage;

protected:
    std::unique_ptr<page::RestPage> createPage(QWidget* parent) override;
};

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
