#pragma once

#include "view/action/OperationAction.h"

namespace dunmerrow::maravane::control {
class MaravaneControllerInterface;
}

namespace dunmerrow::maravane::view::action {

// Returns from a rest break started now, through the controller.
class ReturnRestAction : public OperationAction {
    Q_OBJECT

public:
    // The controller must outlive the action.
    explicit ReturnRestAction(control::MaravaneControllerInterface& controller,
                              QObject* parent = nullptr);
};

}  // namespace dunmerrow::maravane::view::action
