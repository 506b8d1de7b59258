#pragma once

#include <QObject>

#include <memory>

#include "lib/ui/help/HelpContentRef.h"

namespace dunmerrow::lib::ui::help {

// Opens help at one target when a Help button is pressed (widgetSelected) or F1 is pressed on
// a control (helpRequested). Lives as long as the control it is attached to.
class PerformHelpListener : public QObject {
    Q_OBJECT

public:
    // NullPointerError "helpContentRef" for a null handle.
    PerformHelpListener(std::shared_ptr<const HelpContentRef> helpContentRef,
                        QObject* parent = nullptr);

    const std::shared_ptr<const HelpContentRef>& getHelpContentRef() const {
        return helpContentRef_;
    }

public slots:
    void widgetSelected();
    void helpRequested();

private:
    std::shared_ptr<const HelpContentRef> helpContentRef_;
};

}  // namespace dunmerrow::lib::ui::help
