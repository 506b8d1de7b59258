#pragma once

#include "lib/ui/action/VisualDescAction.h"

namespace dunmerrow::maravane::control {
class MaravaneControllerInterface;
}

namespace dunmerrow::maravane::view::action {

//
class ExitAction : public lib::ui::action::VisualDescAction {
    Q_OBJECT

public:
    // The controller must outlive the action.
    explicit ExitAction(control::MaravaneControllerInterface& controller,
                        QObject* parent = nullptr);

public slots:
    void run() override;

private:
    control::MaravaneControllerInterface& controller_;
};

}  // namespace dunmerrow::maravane::view::action
