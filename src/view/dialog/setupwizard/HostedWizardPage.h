#pragma once

#include <QPixmap>
#include <QString>

#include <memory>
#include <string>

#include "lib/ui/wizard/ExtWizardPage.h"

namespace dunmerrow::lib::persistance {
class IPreferenceStore;
}

namespace dunmerrow::maravane::view::dialog::setupwizard {

// Lays contents out as the whole of page, without margins.
void fillWizardPage(QWidget& page, QWidget* contents);

// The setup wizard's page that hosts a settings page of type Page (view/page): the hosted page
// is made by createPage and filled from the store when the page's controls are made, and
// written back into the store on Finish. The page id is "WizardPage." and the hosted page's id.
template <typename Page>
class HostedWizardPage : public lib::ui::wizard::ExtWizardPage {
public:
    static std::string getPageId() { return "WizardPage." + Page::getPageId(); }

    // The description shows as the subtitle.
    HostedWizardPage(const QString& pageName, const QString& title, const QString& description,
                     const QPixmap& titleImage, lib::persistance::IPreferenceStore& store,
                     QWidget* parent = nullptr)
        : ExtWizardPage(pageName, title, titleImage, getPageId(), parent), preferenceStore_(store) {
        setSubTitle(description);
    }

    // Makes the hosted page and fills it from the store; once.
    void createControl() {
        if (page_) {
            return;
        }
        page_ = createPage(this);
        page_->setControls(preferenceStore_);
        fillWizardPage(*this, page_->getComposite());
    }

    // Writes the hosted page into the store when it exists.
    virtual void performFinish() {
        if (page_) {
            page_->getControls(preferenceStore_);
        }
    }

protected:
    // A new hosted page inside parent.
    virtual std::unique_ptr<Page> createPage(QWidget* parent) = 0;

private:
    lib::persistance::IPreferenceStore& preferenceStore_;
    std::unique_ptr<Page> page_;
};

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
