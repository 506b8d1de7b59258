#include "lib/ui/dialog/helpdialog/BrowserHomeAction.h"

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

BrowserHomeAction::BrowserHomeAction(HelpDialog* helpDialog)
    : VisualDescAction("BrowserHomeAction", required(helpDialog)), helpDialog(helpDialog) {}

void BrowserHomeAction::run() {
    if (helpDialog != nullptr && helpDialog->getContentBrowser() != nullptr) {
        helpDialog->getContentBrowser()->home();
    }
}

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
