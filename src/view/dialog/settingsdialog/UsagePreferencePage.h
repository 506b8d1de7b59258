#pragma once

#include <memory>
#include <string>

#include "lib/ui/preference/ExtPreferencePage.h"
#include "view/page/UsagePage.h"

namespace dunmerrow::lib::persistance {
class IPreferenceStore;
}

namespace dunmerrow::maravane::view::dialog::settingsdialog {

// The settings dialog's page for how usage is measured: hosts a UsagePage, filled from the store
// when the page's controls are made; Restore Defaults fills it from the store's defaults, OK and
// Apply write it into the store.
class UsagePreferencePage : public lib::ui::preference::ExtPreferencePage {
    Q_OBJECT

public:
    static std::string getPageId() { return "PreferencePage." + page::UsagePage::getPageId(); }

    // Title and image from the visual description named by the page id.
    explicit UsagePreferencePage(lib::persistance::IPreferenceStore& store,
                                 QWidget* parent = nullptr);
    ~UsagePreferencePage() override;

    // Always true; writes the hosted page when it exists.
    bool performOk() override;

protected:
    QWidget* createContents(QWidget* parent) override;
    void performDefaults() override;

private:
    lib::persistance::IPreferenceStore& store_;
    std::unique_ptr<page::UsagePage> usagePage_;
};

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
