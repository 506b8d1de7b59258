#pragma once

#include <string>

#include "lib/ui/wizard/ExtWizardPage.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

// The setup wizard's first page: an introduction, no settings.
class WelcomeWizardPage : public lib::ui::wizard::ExtWizardPage {
    Q_OBJECT

public:
    static std::string getPageId() { return "WizardPage.WelcomeWizardPage"; }

    WelcomeWizardPage(const QString& pageName, const QString& title, const QString& description,
                      const QPixmap& titleImage, QWidget* parent = nullptr);

    // Makes the page's contents; once.
    void createControl();
};

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
