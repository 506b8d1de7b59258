/*
 * Confines a QTextBrowser to one folder. Every source change and resource load first resolves a
 * relative address against the current page, or against the folder when no page is shown. It then
 * reduces the path to its real form and refuses anything outside docRoot. Clicked links are
 * handled here instead of by the base class: http and https links go to UrlLauncher, and every
 * other link goes through setSource and the same check. After a page loads, scrollToHeading puts
 * the heading tied to the anchor at the top; when the browser is hidden, this waits until it is
 * shown.
 */
#include "lib/ui/dialog/helpdialog/LocalDocumentBrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <cmath>
#include <utility>

#include "lib/ui/action/UrlLauncher.h"
#include "lib/util/ClassLogger.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

namespace {

constexpr auto& logger =
    util::cachedClassLogger<"com.dunmerrow.lib.ui.dialog.helpdialog.LocalDocumentBrowser">;

// The path with links resolved where it exists, else cleaned.
QString realPath(const QString& path) {
    // canonicalFilePath is empty for a path that does not exist. The absolute, cleaned path is
    // used instead so the prefix test still works, for example "/w/docs/x/../a.html" becomes
    // "/w/docs/a.html".
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool isHeading(const QTextBlock& block) {
    return block.isValid() && block.blockFormat().headingLevel() > 0;
}

// The heading block the named anchor marks: the block holding the anchor when it is a heading,
// else the heading just before the block, when the anchor opens the block. Invalid otherwise.
QTextBlock headingOfAnchor(const QTextDocument& document, const QString& anchorName) {
    // An anchor may carry several names; a match on any of them counts.
    const auto names = [&anchorName](const QTextCharFormat& format) {
        return format.isAnchor() && format.anchorNames().contains(anchorName);
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // An empty anchor ending the block before is held by this block's own format.
        if (names(block.charFormat())) {
            // The heading itself wins; otherwise the heading just before it is used, because the
            // empty anchor was at that heading's end.
            return isHeading(block)              ? block
                   : isHeading(block.previous()) ? block.previous()
                                                 : QTextBlock();
        }
        // Fragments are searched in order, so the first one with the name decides for this block.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!names(fragment.charFormat())) {
                continue;
            }
            if (isHeading(block)) {
                return block;
            }
            // Example: a block starting at position 120 with the named fragment also at 120 counts
            // as opened by the anchor; with the fragment at 125 the result is invalid.
            const bool opensBlock = fragment.position() == block.position();
            return opensBlock && isHeading(block.previous()) ? block.previous() : QTextBlock();
        }
    }
    // No block or fragment carries that name.
    return {};
}

}  // namespace

// canonicalFilePath never ends in a separator and cleanPath removes a trailing one, so docRoot has
// no trailing '/'; the checks below add it.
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
    // cleanPath removes "." and ".." steps, so the same page always gets the same address.
    QUrl url = QUrl::fromLocalFile(QDir::cleanPath(file.absoluteFilePath()));
    if (anchorName) {
        url.setFragment(QString::fromStdString(*anchorName));
    }
    return url;
}

QUrl LocalDocumentBrowser::resolved(const QUrl& url) const {
    // Absolute addresses of every scheme pass through unchanged; isInsideDocument then refuses
    // those that are not local files.
    if (!url.isRelative()) {
        return url;
    }
    // Before the first page, the folder with a trailing '/' is the base, so "a.html" resolves to a
    // file inside the folder rather than beside it.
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
    // The added '/' stops a sibling such as "/w/docs2" passing for the folder "/w/docs"; the
    // folder path itself fails too.
    return path.startsWith(docRoot + QLatin1Char('/'));
}

void LocalDocumentBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    // A refused address leaves the page that is shown unchanged.
    if (!isInsideDocument(name)) {
        LOG4CPLUS_WARN(logger(), "setSource: outside the document, not shown: url["
                                     << name.toString().toStdString() << "] docRoot["
                                     << docRoot.toStdString() << "]");
        return;
    }
    // The base is given the resolved, absolute address.
    QTextBrowser::doSetSource(resolved(name), type);
    // A hidden browser keeps the anchor for showEvent; a later page loaded while still hidden
    // replaces it.
    if (isVisible()) {
        scrollToHeading(name.fragment());
    } else {
        anchorWhenShown = name.fragment();
    }
}

void LocalDocumentBrowser::showEvent(QShowEvent* event) {
    QTextBrowser::showEvent(event);
    // std::exchange empties the stored anchor, so only the first show scrolls and later shows keep
    // the user's position.
    scrollToHeading(std::exchange(anchorWhenShown, QString()));
}

void LocalDocumentBrowser::scrollToHeading(const QString& anchorName) {
    if (anchorName.isEmpty()) {
        return;
    }
    const QTextBlock heading = headingOfAnchor(*document(), anchorName);
    if (!heading.isValid()) {
        return;
    }
    // The heading's top margin shows too.
    const QRectF bounds = document()->documentLayout()->blockBoundingRect(heading);
    // Example: a block top of 240 with a top margin of 12 scrolls to 228; a negative value, as for
    // a heading at the very start, is clamped to 0.
    const double top = bounds.top() - heading.blockFormat().topMargin();
    verticalScrollBar()->setValue(static_cast<int>(std::lround(std::max(0.0, top))));
}

QVariant LocalDocumentBrowser::loadResource(int type, const QUrl& name) {
    if (!isInsideDocument(name)) {
        LOG4CPLUS_WARN(logger(), "loadResource: outside the document, not loaded: url["
                                     << name.toString().toStdString() << "]");
        // No data is returned for a refused resource.
        return {};
    }
    return QTextBrowser::loadResource(type, resolved(name));
}

void LocalDocumentBrowser::linkClicked(const QUrl& link) {
    const QUrl target = resolved(link);
    const QString scheme = target.scheme().toLower();
    // The scheme is lower-cased, so "HTTP" also leaves. Other schemes such as "mailto" go to
    // setSource and are refused there.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        action::UrlLauncher::launch(target.toString().toStdString());
        return;
    }
    // Pages outside the folder are refused (and logged) by doSetSource.
    setSource(target);
}

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
