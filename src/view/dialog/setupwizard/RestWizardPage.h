#pragma once

#include <memory>
#include <string>

#include "lib/ui/wizard/ExtWizardPage.h"
#include "view/page/RestPage.h"

namespace dunmerrow::lib::persistance {
class IPreferenceStore;
}

namespace dunmerrow::maravane::view::dialog::setupwizard {

// The setup wizard's page for rest breaks: hosts a RestPage, filled from the store when the
// page's controls are made, and written back into the store on Finish.
class RestWizardPage : public lib::ui::wizard::ExtWizardPage {
    Q_OBJECT

public:
    static std::string getPageId() { return "WizardPage." + page::RestPage::getPageId(); }

    RestWizardPage(const QString& pageName, const QString& title, const QString& description,
                   const QPixmap& titleImage, lib::persistance::IPreferenceStore& store,
                   QWidget* parent = nullptr);
    ~RestWizardPage() override;

    // Makes the hosted page and fills it from the store; once.
    void createControl();
    // Writes the hosted page into the store when it exists.
    virtual void performFinish();

private:
    lib::persistance::IPreferenceStore& preferenceStore_;
    std::unique_ptr<page::RestPage> restPage_;
};

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
