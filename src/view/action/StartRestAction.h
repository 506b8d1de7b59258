#pragma once

#include "view/action/OperationAction.h"

namespace dunmerrow::maravane::control {
class MaravaneControllerInterface;
}

namespace dunmerrow::maravane::view::action {

// Starts a rest break now through the controller.
class StartRestAction : public OperationAction {
    Q_OBJECT

public:
    // The controller must outlive the action.
    explicit StartRestAction(control::MaravaneControllerInterface& controller,
                             QObject* parent = nullptr);
};

}  // namespace dunmerrow::maravane::view::action
