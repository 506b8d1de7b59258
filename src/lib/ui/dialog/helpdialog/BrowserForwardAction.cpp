/*
 * Steps the help window's browser one page forward. It does nothing once the window or its browser
 * is gone.
 */
#include "lib/ui/dialog/helpdialog/BrowserForwardAction.h"

#include "lib/ui/dialog/helpdialog/ContentBrowser.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

void BrowserForwardAction::run() {
    if (ContentBrowser* contentBrowser = browser()) {
        // ContentBrowser::forward() itself does nothing when there is no later page.
        contentBrowser->forward();
    }
}

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
