/*
 * Selects the help window's first top-level heading. It does nothing once the window or its
 * browser is gone.
 */
#include "lib/ui/dialog/helpdialog/BrowserHomeAction.h"

#include "lib/ui/dialog/helpdialog/ContentBrowser.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

void BrowserHomeAction::run() {
    if (ContentBrowser* contentBrowser = browser()) {
        // home() also does nothing when the tree has no headings.
        contentBrowser->home();
    }
}

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
