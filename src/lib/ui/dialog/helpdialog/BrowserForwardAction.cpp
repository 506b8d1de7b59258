#include "lib/ui/dialog/helpdialog/BrowserForwardAction.h"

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

BrowserForwardAction::BrowserForwardAction(HelpDialog* helpDialog)
    : VisualDescAction("BrowserForwardAction", required(helpDialog)), helpDialog(helpDialog) {}

void BrowserForwardAction::run() {
    if (helpDialog != nullptr && helpDialog->getContentBrowser() != nullptr) {
        helpDialog->getContentBrowser()->forward();
    }
}

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
