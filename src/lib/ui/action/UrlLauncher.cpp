#include "lib/ui/action/UrlLauncher.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "lib/util/ClassLogger.h"

namespace dunmerrow::lib::ui::action {

namespace {
constexpr auto& logger = util::cachedClassLogger<"com.dunmerrow.lib.ui.action.UrlLauncher">;
}  // namespace

UrlLauncher::Result UrlLauncher::launch(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        LOG4CPLUS_WARN(logger(),
                       "launch: not an http or https address, ignored: address[" << address << "]");
        return Result::REFUSED;
    }
    return QDesktopServices::openUrl(url) ? Result::OPENED : Result::FAILED;
}

}  // namespace dunmerrow::lib::ui::action
