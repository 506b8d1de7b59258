/*
 * Fixes the address once, when the action is made: either the text of the link entry or, when set,
 * the value of the override property. run hands the address to UrlLauncher. Only a FAILED result
 * shows the warning box; a REFUSED address is logged by the launcher alone.
 */
#include "lib/ui/action/HyperLinkAction.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "lib/ui/action/UrlLauncher.h"
#include "lib/ui/resource/VisualDescManager.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/SystemProperties.h"

namespace dunmerrow::lib::ui::action {

namespace {

constexpr auto& logger = util::cachedClassLogger<"com.dunmerrow.lib.ui.action.HyperLinkAction">;

}  // namespace

HyperLinkAction::HyperLinkAction(const std::string& name, const std::string& linkName,
                                 QObject* parent)
    : VisualDescAction(name, parent), hyperLink_(resource::VisualDescManager::getText(linkName)) {}

HyperLinkAction::HyperLinkAction(const std::string& name, const std::string& linkName,
                                 const std::string& overrideProperty, QObject* parent)
    : VisualDescAction(name, parent),
      hyperLink_(util::SystemProperties::getProperty(
          overrideProperty, resource::VisualDescManager::getText(linkName))) {}

void HyperLinkAction::run() {
    LOG4CPLUS_DEBUG(logger(), "Opening hyperLink[" << hyperLink_ << "]");
    if (UrlLauncher::launch(hyperLink_) == UrlLauncher::Result::FAILED) {
        LOG4CPLUS_WARN(logger(), "run: the desktop could not open hyperLink[" << hyperLink_ << "]");
        // The box's parent is the active window, which may be null. Its title comes from the
        // resource texts, while its message is a fixed English text with the address filled in.
        QMessageBox::warning(
            QApplication::activeWindow(),
            QString::fromStdString(resource::VisualDescManager::getText("WarningDialogTitle")),
            QStringLiteral("The web page could not be opened:\n%1\n\n"
                           "Please open it in your web browser.")
                .arg(QString::fromStdString(hyperLink_)));
    }
}

}  // namespace dunmerrow::lib::ui::action
