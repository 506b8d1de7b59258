/*
 * Turns a selection in the contents tree into a page load: the heading's page file name and anchor
 * become a file address under the document folder, and the browser is told to show it. The browser
 * is held through a QPointer, so a selection that arrives after the browser widget is gone does
 * nothing.
 */
#include "lib/ui/dialog/helpdialog/DocTreeSelectionChangedListener.h"

#include <utility>

#include "lib/ui/dialog/helpdialog/LocalDocumentBrowser.h"
#include "lib/util/ClassLogger.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

namespace {

constexpr auto& logger = util::cachedClassLogger<
    "com.dunmerrow.lib.ui.dialog.helpdialog.DocTreeSelectionChangedListener">;

}  // namespace

DocTreeSelectionChangedListener::DocTreeSelectionChangedListener(LocalDocumentBrowser* browser,
                                                                 std::string docDirName)
    : browser(browser), docDirName(std::move(docDirName)) {}

void DocTreeSelectionChangedListener::selectionChanged(
    const reader::ContentHeading* firstSelected) {
    // Both cases leave the page that is shown as it is.
    if (firstSelected == nullptr || browser.isNull()) {
        return;
    }
    if (!firstSelected->getDocumentFileName()) {
        LOG4CPLUS_WARN(logger(), "selectionChanged: heading without a page: heading["
                                     << firstSelected->toString() << "]");
        return;
    }
    // pageUrl joins docDirName and the file name directly, so docDirName must end with its
    // separator.
    browser->setSource(LocalDocumentBrowser::pageUrl(
        docDirName, *firstSelected->getDocumentFileName(), firstSelected->getAnchorName()));
}

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
