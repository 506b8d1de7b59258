#pragma once

#include "view/action/OperationAction.h"

namespace dunmerrow::maravane::control {
class MaravaneControllerInterface;
}

namespace dunmerrow::maravane::view::action {

// Resumes the rest reminders through the controller.
class ResumeRestsAction : public OperationAction {
    Q_OBJECT

public:
    // The controller must outlive the action.
    explicit ResumeRestsAction(control::MaravaneControllerInterface& controller,
                               QObject* parent = nullptr);
};

}  // namespace dunmerrow::maravane::view::action
