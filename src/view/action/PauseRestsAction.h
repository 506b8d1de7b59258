#pragma once

#include "view/action/OperationAction.h"

namespace dunmerrow::maravane::control {
class MaravaneControllerInterface;
}

namespace dunmerrow::maravane::view::action {

// Pauses the rest reminders through the controller.
class PauseRestsAction : public OperationAction {
    Q_OBJECT

public:
    // The controller must outlive the action.
    explicit PauseRestsAction(control::MaravaneControllerInterface& controller,
                              QObject* parent = nullptr);
};

}  // namespace dunmerrow::maravane::view::action
