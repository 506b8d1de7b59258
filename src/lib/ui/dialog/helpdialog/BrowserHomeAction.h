#pragma once

#include <QPointer>

#include "lib/ui/action/VisualDescAction.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

class HelpDialog;

// Shows the help window's first heading.
class BrowserHomeAction : public action::VisualDescAction {
    Q_OBJECT

public:
    // The action belongs to the window. NullPointerError "helpDialog" for a null window.
    explicit BrowserHomeAction(HelpDialog* helpDialog);

public slots:
    void run() override;

private:
    QPointer<HelpDialog> helpDialog;
};

}  // namespace dunmerrow::lib::ui::dialog::helpdialog
