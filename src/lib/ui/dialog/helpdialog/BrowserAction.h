#pragma once

#include <QPointer>

#include "lib/ui/action/VisualDescAction.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

class ContentBrowser;
class HelpDialog;

// Base of the help window's navigation actions.
class BrowserAction : public action::VisualDescAction {
    Q_OBJECT

protected:
    // The action belongs to the window. NullPointerError "helpDialog" for a null window.
    BrowserAction(const char* name, HelpDialog* helpDialog);

    // The window's browser, or null once the window or its browser is gone.
    ContentBrowser* browser() const;

private:
    QPointer<HelpDialog> helpDialog;
};

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
