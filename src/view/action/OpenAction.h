#pragma once

#include "lib/ui/action/VisualDescAction.h"

namespace dunmerrow::maravane::control {
class MaravaneViewInterface;
}

namespace dunmerrow::maravane::view::action {

//
class OpenAction : public lib::ui::action::VisualDescAction {
    Q_OBJECT

public:
    // The view must outlive the action.
    explicit OpenAction(control::MaravaneViewInterface& view, QObject* parent = nullptr);

public slots:
    void run() override;

private:
    control::MaravaneViewInterface& view_;
};

}  // namespace dunmerrow::maravane::view::action
