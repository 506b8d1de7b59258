#include "lib/ui/dialog/helpdialog/BrowserBackAction.h"

#include "lib/ui/dialog/helpdialog/ContentBrowser.h"
#include "lib/ui/dialog/helpdialog/HelpDialog.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

namespace {

HelpDialog* required(HelpDialog* helpDialog) {
    if (helpDialog == nullptr) {
        throw util::NullPointerError("helpDialog");
    }
    return helpDialog;
}

}  // namespace

BrowserBackAction::BrowserBackAction(HelpDialog* helpDialog)
    : VisualDescAction("BrowserBackAction", required(helpDialog)), helpDialog(helpDialog) {}

void BrowserBackAction::run() {
    if (helpDialog != nullptr && helpDialog->getContentBrowser() != nullptr) {
        helpDialog->getContentBrowser()->back();
    }
}

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
