#include "lib/ui/dialog/helpdialog/LocalDocumentBrowser.h"

#include <QDir>
#include <QFileInfo>

#include "lib/ui/action/UrlLauncher.h"
#include "lib/util/ClassLogger.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

namespace {

constexpr auto& logger =
    util::cachedClassLogger<"com.dunmerrow.lib.ui.dialog.helpdialog.LocalDocumentBrowser">;

// The path with links resolved where it exists, else cleaned.
QString realPath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

LocalDocumentBrowser::LocalDocumentBrowser(const std::string& docDirName, QWidget* parent)
    : QTextBrowser(parent), docRoot(realPath(QString::fromStdString(docDirName))) {
    // Links are followed here, under the folder rule, never by the base class.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &LocalDocumentBrowser::linkClicked);
}

QUrl LocalDocumentBrowser::pageUrl(const std::string& docDirName,
                                   const std::string& documentFileName,
                                   const std::optional<std::string>& anchorName) {
    const QFileInfo file(QString::fromStdString(docDirName + documentFileName));
    QUrl url = QUrl::fromLocalFile(QDir::cleanPath(file.absoluteFilePath()));
    if (anchorName) {
        url.setFragment(QString::fromStdString(*anchorName));
    }
    return url;
}

QUrl LocalDocumentBrowser::resolved(const QUrl& url) const {
    if (!url.isRelative()) {
        return url;
    }
    const QUrl base =
        source().isEmpty() ? QUrl::fromLocalFile(docRoot + QLatin1Char('/')) : source();
    return base.resolved(url);
}

bool LocalDocumentBrowser::isInsideDocument(const QUrl& url) const {
    const QUrl target = resolved(url);
    if (!target.isLocalFile()) {
        return false;
    }
    const QString path = realPath(target.toLocalFile());
    return path.startsWith(docRoot + QLatin1Char('/'));
}

void LocalDocumentBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    if (!isInsideDocument(name)) {
        LOG4CPLUS_WARN(logger(), "setSource: outside the document, not shown: url["
                                     << name.toString().toStdString() << "] docRoot["
                                     << docRoot.toStdString() << "]");
        return;
    }
    QTextBrowser::doSetSource(resolved(name), type);
}

QVariant LocalDocumentBrowser::loadResource(int type, const QUrl& name) {
    if (!isInsideDocument(name)) {
        LOG4CPLUS_WARN(logger(), "loadResource: outside the document, not loaded: url["
                                     << name.toString().toStdString() << "]");
        return {};
    }
    return QTextBrowser::loadResource(type, resolved(name));
}

void LocalDocumentBrowser::linkClicked(const QUrl& link) {
    const QUrl target = resolved(link);
    const QString scheme = target.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        action::UrlLauncher::launch(target.toString().toStdString());
        return;
    }
    // Pages outside the folder are refused (and logged) by doSetSource.
    setSource(target);
}

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
