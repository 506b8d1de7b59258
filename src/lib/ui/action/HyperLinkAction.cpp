#include "lib/ui/action/HyperLinkAction.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <array>
#include <utility>

#include "AppConstants.h"
#include "lib/ui/action/UrlLauncher.h"
#include "lib/ui/resource/VisualDescManager.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/SystemProperties.h"

namespace dunmerrow::lib::ui::action {

namespace {

constexpr auto& logger = util::cachedClassLogger<"com.dunmerrow.lib.ui.action.HyperLinkAction">;

// Link entries whose address an installation setting overrides.
struct LinkSetting {
    const char* linkName;
    const char* property;
};
constexpr std::array<LinkSetting, 2> LINK_SETTINGS{{
    {"OnlineSupportAction.HyperLink", maravane::AppConstants::SUPPORT_PAGE_URL_PROPERTY},
    {"DownloadAction.HyperLink", maravane::AppConstants::DOWNLOAD_PAGE_URL_PROPERTY},
}};

std::string linkAddress(const std::string& linkName) {
    std::string address = resource::VisualDescManager::getText(linkName);
    for (const LinkSetting& setting : LINK_SETTINGS) {
        if (linkName == setting.linkName) {
            return util::SystemProperties::getProperty(setting.property, address);
        }
    }
    return address;
}

}  // namespace

HyperLinkAction::HyperLinkAction(const std::string& name, const std::string& linkName,
                                 QObject* parent)
    : VisualDescAction(name, parent), hyperLink_(linkAddress(linkName)) {}

void HyperLinkAction::run() {
    LOG4CPLUS_DEBUG(logger(), "Opening hyperLink[" << hyperLink_ << "]");
    if (UrlLauncher::launch(hyperLink_) == UrlLauncher::Result::FAILED) {
        LOG4CPLUS_WARN(logger(), "run: the desktop could not open hyperLink[" << hyperLink_ << "]");
        QMessageBox::warning(
            QApplication::activeWindow(),
            QString::fromStdString(resource::VisualDescManager::getText("WarningDialogTitle")),
            QStringLiteral("The web page could not be opened:\n%1\n\n"
                           "Please open it in your web browser.")
                .arg(QString::fromStdString(hyperLink_)));
    }
}

}  // namespace dunmerrow::lib::ui::action
