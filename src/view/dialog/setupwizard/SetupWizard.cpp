/*
 * Builds the setup wizard. For each page it reads the title, description and image from the visual
 * description of the page's id, then adds the page and makes its controls at once. The four
 * settings pages share one preference store, and the wizard keeps pointers to them for Finish.
 * Finish has each settings page write into the store, then saves the store. A save failure goes to
 * the error reporter instead of stopping the close.
 */
#include "view/dialog/setupwizard/SetupWizard.h"

#include <string>

#include "lib/persistance/PreferenceStore.h"
#include "lib/ui/dialog/bugreport/BugReportHelper.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/resource/VisualDescManager.h"
#include "lib/ui/wizard/ExtWizardPage.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/IoError.h"
#include "view/dialog/setupwizard/GeneralWizardPage.h"
#include "view/dialog/setupwizard/MicroRestWizardPage.h"
#include "view/dialog/setupwizard/RestWizardPage.h"
#include "view/dialog/setupwizard/UsageWizardPage.h"
#include "view/dialog/setupwizard/WelcomeWizardPage.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {

namespace {

using lib::ui::resource::ImageManager;
using lib::ui::resource::VisualDescManager;

// A logger named after the wizard's class, cached once for this file.
constexpr auto& logger =
    lib::util::cachedClassLogger<"com.dunmerrow.maravane.view.dialog.setupwizard.SetupWizard">;

// The page's name, title, description and image from the visual description of its id.
struct PageTexts {
    QString text;
    // The visual description's tool tip, or empty when it has none.
    QString description;
    // A null pixmap when the description names no image.
    QPixmap image;
};

PageTexts pageTexts(const std::string& pageId) {
    const auto desc = VisualDescManager::getVisualDesc(pageId);
    PageTexts texts{QString::fromStdString(desc->getText()),
                    QString::fromStdString(desc->getToolTip().value_or("")), QPixmap()};
    if (const auto imageName = desc->getImageName()) {
        texts.image = ImageManager::getImageDescriptor(*imageName);
    }
    return texts;
}

// Store is empty for the welcome page and holds the preference store for the settings pages.
template <typename Page, typename... Store>
Page* createPage(QWizard* wizard, Store&... store) {
    const PageTexts texts = pageTexts(Page::getPageId());
    // The description's text serves as both the page name and the title.
    auto* page = new Page(texts.text, texts.text, texts.description, texts.image, store...);
    // Finish is enabled on every page; Next still leads on.
    page->setFinalPage(true);
    wizard->addPage(page);
    // Made right after adding the page, so every page is filled from the store before the wizard
    // is shown.
    page->createControl();
    return page;
}

}  // namespace

SetupWizard::SetupWizard(lib::persistance::PreferenceStore& store, ErrorReporter errorReporter,
                         QWidget* parent)
    : QWizard(parent),
      preferenceStore_(store),
      errorReporter_(errorReporter
                         ? std::move(errorReporter)
                         : ErrorReporter(&lib::ui::dialog::bugreport::BugReportHelper::reportBug)) {
    setWindowTitle(QString::fromStdString(VisualDescManager::getText("SetupWizard")));
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::HaveHelpButton, true);
    setOption(QWizard::HaveFinishButtonOnEarlyPages, true);
    connect(this, &QWizard::helpRequested, this, [this] {
        // Pages that are not ExtWizardPage get no help.
        if (auto* page = qobject_cast<lib::ui::wizard::ExtWizardPage*>(currentPage())) {
            page->performHelp();
        }
    });

    // The welcome page has no settings and no pointer is kept, since Finish writes nothing for it.
    createPage<WelcomeWizardPage>(this);
    usagePage_ = createPage<UsageWizardPage>(this, preferenceStore_);
    restPage_ = createPage<RestWizardPage>(this, preferenceStore_);
    microRestPage_ = createPage<MicroRestWizardPage>(this, preferenceStore_);
    generalPage_ = createPage<GeneralWizardPage>(this, preferenceStore_);
}

bool SetupWizard::performFinish() {
    usagePage_->performFinish();
    restPage_->performFinish();
    microRestPage_->performFinish();
    generalPage_->performFinish();
    LOG4CPLUS_DEBUG(logger(), "Saving updated preferences.");
    try {
        // Saved on every Finish, even when no value changed.
        preferenceStore_.save();
    } catch (const lib::util::IoError& error) {
        errorReporter_(error);
    }
    // Always true, so accept always closes the wizard, even after a failed save.
    return true;
}

void SetupWizard::accept() {
    if (performFinish()) {
        QWizard::accept();
    }
}

}  // namespace dunmerrow::maravane::view::dialog::setupwizard
