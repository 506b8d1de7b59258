#pragma once

#include "lib/ui/dialog/helpdialog/BrowserAction.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

// Shows the previous page of the help window's history.
class BrowserBackAction : public BrowserAction {
    Q_OBJECT

public:
    // NullPointerError "helpDialog" for a null window.
    explicit BrowserBackAction(HelpDialog* helpDialog)
        : BrowserAction("BrowserBackAction", helpDialog) {}

public slots:
    void run() override;
};

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
