/*
 * Holds the program-wide help setup in one static State. setup reads the folder and file names
 * from system properties and loads the content references. Only a completed setup lets the other
 * calls act. Buttons and controls get help by attaching a PerformHelpListener to a button's click
 * or to the standard help key. performHelp turns a reference into a HelpWindowRequest and hands it
 * to the installed opener, the only link to the window code. Requests are dropped without setup,
 * and are dropped with a warning when no opener is installed.
 */
#include "lib/ui/help/HelpContentManager.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <exception>
#include <utility>

#include "lib/ui/help/PerformHelpListener.h"
#include "lib/ui/reader/ContentRefProviderImpl.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/IllegalStateError.h"
#include "lib/util/NullPointerError.h"
#include "lib/util/SystemProperties.h"

namespace dunmerrow::lib::ui::help {

namespace {

constexpr auto& logger =
    util::cachedClassLogger<"com.dunmerrow.lib.ui.dialog.helpdialog.HelpContentManager">;

struct State {
    std::unique_ptr<reader::ContentRefProvider> contentRefProvider;
    std::string dialogName;
    std::string documentDirName;
    std::string contentHeadingsFileName;
    bool setupComplete = false;
    HelpContentManager::HelpWindowOpener opener;
};

State& state() {
    static State instance;
    return instance;
}

std::string requiredProperty(const std::string& key) {
    std::optional<std::string> value = util::SystemProperties::getProperty(key);
    if (!value) {
        throw util::NullPointerError(key);
    }
    return *value;
}

}  // namespace

void HelpContentManager::setup(const std::string& helpDialogName,
                               const std::string& documentDirNameProperty,
                               const std::string& contentHeadingsFileNameProperty,
                               const std::string& contentRefFileNameProperty) {
    State& s = state();
    // Cleared first, so a throw below leaves isSetupComplete false, though fields already assigned
    // keep their new values.
    s.setupComplete = false;
    s.dialogName = helpDialogName;
    // A missing property throws NullPointerError naming the key, before any file is read.
    s.documentDirName = requiredProperty(documentDirNameProperty);
    s.contentHeadingsFileName = requiredProperty(contentHeadingsFileNameProperty);
    const std::string contentRefFileName = requiredProperty(contentRefFileNameProperty);
    try {
        // The folder value carries its own separator.
        s.contentRefProvider = std::make_unique<reader::ContentRefProviderImpl>(s.documentDirName +
                                                                                contentRefFileName);
    } catch (const std::exception&) {
        // The provider is dropped so that no stale reader stays. The error that was caught is
        // nested inside the IllegalStateError for the caller to unwrap.
        s.contentRefProvider.reset();
        std::throw_with_nested(util::IllegalStateError("Failed to read help content references"));
    }
    s.setupComplete = true;
}

bool HelpContentManager::isSetupComplete() {
    return state().setupComplete;
}

std::shared_ptr<HelpContentRef> HelpContentManager::createHelpContentRef(
    const std::string& referenceName) {
    State& s = state();
    // Before setup there is no provider, so nothing is looked up.
    if (!s.setupComplete) {
        return nullptr;
    }
    std::shared_ptr<const reader::ContentRef> target =
        s.contentRefProvider->getContentRef(referenceName);
    if (!target) {
        LOG4CPLUS_WARN(logger(),
                       "createHelpContentRef: referenceName[" << referenceName << "] not found.");
        return nullptr;
    }
    return std::shared_ptr<HelpContentRef>(new HelpContentRef(std::move(target)));
}

void HelpContentManager::performHelp(const std::shared_ptr<const HelpContentRef>& helpContentRef) {
    State& s = state();
    // A null reference and a missing setup are both ignored without logging.
    if (!s.setupComplete || !helpContentRef) {
        return;
    }
    LOG4CPLUS_DEBUG(logger(), "performHelp: helpContentRef[" << helpContentRef->toString() << "]");
    const auto target = helpContentRef->getContentRef();
    // The reference's page becomes the page to show, and its name becomes the anchor in that page.
    openHelpWindow({s.dialogName, s.documentDirName, s.contentHeadingsFileName,
                    target->getDocumentFileName(), target->getName()});
}

void HelpContentManager::addButtonHelpSelection(QAbstractButton* button,
                                                const std::string& referenceName) {
    if (!state().setupComplete) {
        return;
    }
    std::shared_ptr<HelpContentRef> ref = createHelpContentRef(referenceName);
    // A name that is not found leaves the button without help; createHelpContentRef has already
    // logged it.
    if (!ref) {
        return;
    }
    auto* listener = new PerformHelpListener(std::move(ref), button);
    QObject::connect(button, &QAbstractButton::clicked, listener,
                     &PerformHelpListener::widgetSelected);
}

void HelpContentManager::addControlHelpSelection(QWidget* control,
                                                 const std::string& referenceName) {
    if (!state().setupComplete) {
        return;
    }
    std::shared_ptr<HelpContentRef> ref = createHelpContentRef(referenceName);
    if (!ref) {
        return;
    }
    auto* listener = new PerformHelpListener(std::move(ref), control);
    auto* f1 = new QShortcut(QKeySequence(QKeySequence::HelpContents), control);
    // With this context the key works while focus is in the control or any of its children.
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f1, &QShortcut::activated, listener, &PerformHelpListener::helpRequested);
}

HelpContentManager::HelpWindowOpener HelpContentManager::setHelpWindowOpener(
    HelpWindowOpener opener) {
    // Returns the previous opener, so a caller can put it back later.
    return std::exchange(state().opener, std::move(opener));
}

void HelpContentManager::openHelpWindow(const HelpWindowRequest& request) {
    // Copied: the opener may install another one while it runs.
    HelpWindowOpener opener = state().opener;
    if (!opener) {
        LOG4CPLUS_WARN(logger(), "openHelpWindow: no help window; dialogName["
                                     << request.dialogName << "] documentDirName["
                                     << request.documentDirName << "]");
        return;
    }
    opener(request);
}

}  // namespace dunmerrow::lib::ui::help
