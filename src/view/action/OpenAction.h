#pragma once

#include "view/action/OperationAction.h"

namespace dunmerrow::maravane::control {
class MaravaneViewInterface;
}

namespace dunmerrow::maravane::view::action {

// Shows the main window from the tray; nothing before the tray exists.
class OpenAction : public OperationAction {
    Q_OBJECT

public:
    // The view must outlive the action.
    explicit OpenAction(control::MaravaneViewInterface& view, QObject* parent = nullptr);
};

}  // namespace dunmerrow::maravane::view::action
