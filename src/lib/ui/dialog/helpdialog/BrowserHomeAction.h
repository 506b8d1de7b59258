#pragma once

#include "lib/ui/dialog/helpdialog/BrowserAction.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

// Shows the help window's first heading.
class BrowserHomeAction : public BrowserAction {
    Q_OBJECT

public:
    // NullPointerError "helpDialog" for a null window.
    explicit BrowserHomeAction(HelpDialog* helpDialog)
        : BrowserAction("BrowserHomeAction", helpDialog) {}

public slots:
    void run() override;
};

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
