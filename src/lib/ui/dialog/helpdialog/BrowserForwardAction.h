#pragma once

#include <QPointer>

#include "lib/ui/action/VisualDescAction.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

class HelpDialog;

// Shows the next page of the help window's history.
class BrowserForwardAction : public action::VisualDescAction {
    Q_OBJECT

public:
    // The action belongs to the window. NullPointerError "helpDialog" for a null window.
    explicit BrowserForwardAction(HelpDialog* helpDialog);

public slots:
    void run() override;

private:
    QPointer<HelpDialog> helpDialog;
};

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
