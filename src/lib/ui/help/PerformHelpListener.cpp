/*
 * Turns Qt signals into help requests: each slot logs the listener's handle at debug level, then
 * passes it to HelpContentManager::performHelp, which does nothing before setup.
 */
#include "lib/ui/help/PerformHelpListener.h"

#include <utility>

#include "lib/ui/help/HelpContentManager.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::help {

namespace {
constexpr auto& logger =
    util::cachedClassLogger<"com.dunmerrow.lib.ui.dialog.helpdialog.PerformHelpListener">;
}  // namespace

PerformHelpListener::PerformHelpListener(std::shared_ptr<const HelpContentRef> helpContentRef,
                                         QObject* parent)
    : QObject(parent), helpContentRef_(std::move(helpContentRef)) {
    // Checked here so both slots can call toString on the handle for their log line without a null
    // test.
    if (!helpContentRef_) {
        throw util::NullPointerError("helpContentRef");
    }
}

void PerformHelpListener::widgetSelected() {
    LOG4CPLUS_DEBUG(logger(),
                    "widgetSelected: helpContentRef[" << helpContentRef_->toString() << "]");
    HelpContentManager::performHelp(helpContentRef_);
}

// Same action as widgetSelected; only the log text tells an F1 request from a button press.
void PerformHelpListener::helpRequested() {
    LOG4CPLUS_DEBUG(logger(),
                    "helpRequested: helpContentRef[" << helpContentRef_->toString() << "]");
    HelpContentManager::performHelp(helpContentRef_);
}

}  // namespace dunmerrow::lib::ui::help
