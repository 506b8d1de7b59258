/*
 * Base of the help window's navigation actions. It checks for a window at construction and keeps
 * only a guarded pointer to it, so each subclass's run() can ask browser() and simply do nothing
 * once the window is gone.
 */
#include "lib/ui/dialog/helpdialog/BrowserAction.h"

#include "lib/ui/dialog/helpdialog/ContentBrowser.h"
#include "lib/ui/dialog/helpdialog/HelpDialog.h"
#include "lib/util/NullPointerError.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

namespace {

// Runs inside the base-class initialiser, so a null window throws before VisualDescAction ever
// receives it.
HelpDialog* required(HelpDialog* helpDialog) {
    if (helpDialog == nullptr) {
        throw util::NullPointerError("helpDialog");
    }
    return helpDialog;
}

}  // namespace

BrowserAction::BrowserAction(const char* name, HelpDialog* helpDialog)
    : VisualDescAction(name, required(helpDialog)), helpDialog(helpDialog) {}

ContentBrowser* BrowserAction::browser() const {
    // The guarded pointer becomes null when the window is deleted, so a late trigger gets null
    // here instead of a dangling window.
    return helpDialog != nullptr ? helpDialog->getContentBrowser() : nullptr;
}

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
