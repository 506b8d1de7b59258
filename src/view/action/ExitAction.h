#pragma once

#include "view/action/OperationAction.h"

namespace dunmerrow::maravane::control {
class MaravaneControllerInterface;
}

namespace dunmerrow::maravane::view::action {

// Ends the program through the controller.
class ExitAction : public OperationAction {
    Q_OBJECT

public:
    // The controller must outlive the action.
    explicit ExitAction(control::MaravaneControllerInterface& controller,
                        QObject* parent = nullptr);
};

}  // namespace dunmerrow::maravane::view::action
