#pragma once

#include <memory>
#include <string>

#include "lib/ui/preference/ExtPreferencePage.h"

namespace dunmerrow::lib::persistance {
class IPreferenceStore;
}

namespace dunmerrow::maravane::view::dialog::settingsdialog {

// Title and image of a settings page from the visual description named by pageId.
void describePreferencePage(lib::ui::preference::ExtPreferencePage& page,
                            const std::string& pageId);

// The settings dialog's page that hosts a settings page of type Page (view/page): the hosted
// page is made by createPage and filled from the store when the page's controls are made;
// Restore Defaults fills it from the store's defaults, OK and Apply write it into the store.
// The page id is "PreferencePage." and the hosted page's id; title and image come from the
// visual description of that id.
template <typename Page>
class HostedPreferencePage : public lib::ui::preference::ExtPreferencePage {
public:
    static std::string getPageId() { return "PreferencePage." + Page::getPageId(); }

    explicit HostedPreferencePage(lib::persistance::IPreferenceStore& store,
                                  QWidget* parent = nullptr)
        : ExtPreferencePage(getPageId(), parent), store_(store) {
        describePreferencePage(*this, getPageId());
    }

    // Always true; writes the hosted page when it exists.
    bool performOk() override {
        if (page_) {
            page_->getControls(store_);
        }
        return true;
    }

protected:
    // A new hosted page inside parent.
    virtual std::unique_ptr<Page> createPage(QWidget* parent) = 0;

    QWidget* createContents(QWidget* parent) override {
        page_ = createPage(parent);
        page_->setControls(store_);
        return page_->getComposite();
    }

    void performDefaults() override {
        if (page_) {
            page_->resetControls(store_);
        }
        ExtPreferencePage::performDefaults();
    }

private:
    lib::persistance::IPreferenceStore& store_;
    std::unique_ptr<Page> page_;
};

}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
