#pragma once

#include <memory>
#include <string>

#include "lib/ui/preference/ExtPreferencePage.h"
#include "view/page/RestPage.h"

namespace dunmerrow::lib::persistance {
class IPreferenceStore;
}

namespace dunmerrow::maravane::view::dialog::settingsdialog {

// The settings dialog's page for rest breaks: hosts a RestPage, filled from the store when
// the page's controls are made; Restore Defaults fills it from the store's defaults, OK and
// Apply write it into the store.
class RestPreferencePage : public lib::ui::preference::ExtPreferencePage {
    Q_OBJECT

public:
    static std::string getPageId() { return "PreferencePage." + page::RestPage::getPageId(); }

    // Title and image from the visual description named by the page id.
    explicit RestPreferencePage(lib::persistance::IPreferenceStore& store,
                                QWidget* parent = nullptr);
    ~RestPreferencePage() override;

    // Always true; writes the hosted page when it exists.
    bool performOk() override;

protected:
    QWidget* createContents(QWidget* parent) override;
    void performDefaults() override;

private:
    lib::persistance::IPreferenceStore& store_;
    std::unique_ptr<page::RestPage> restPage_;
};

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
