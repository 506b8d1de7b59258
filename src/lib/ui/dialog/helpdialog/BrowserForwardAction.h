#pragma once

#include "lib/ui/dialog/helpdialog/BrowserAction.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

// Shows the next page of the help window's history.
class BrowserForwardAction : public BrowserAction {
    Q_OBJECT

public:
    // NullPointerError "helpDialog" for a null window.
    explicit BrowserForwardAction(HelpDialog* helpDialog)
        : BrowserAction("BrowserForwardAction", helpDialog) {}

public slots:
    void run() override;
};

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
