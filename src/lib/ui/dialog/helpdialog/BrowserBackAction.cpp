/*
 * Steps the help window's browser one page back. It does nothing once the window or its browser is
 * gone.
 */
#include "lib/ui/dialog/helpdialog/BrowserBackAction.h"

#include "lib/ui/dialog/helpdialog/ContentBrowser.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

void BrowserBackAction::run() {
    if (ContentBrowser* contentBrowser = browser()) {
        // ContentBrowser::back() itself does nothing when there is no earlier page.
        contentBrowser->back();
    }
}

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
