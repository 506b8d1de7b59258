#pragma once

#include <QObject>

#include "lib/ui/action/VisualDescAction.h"
#include "model/MaravaneModelInterface.h"

namespace dunmerrow::maravane::view::action {

// Help > About: opens the About window on the application's identity record; returns when it
// has closed.
class AboutAction : public lib::ui::action::VisualDescAction {
    Q_OBJECT

public:
    // The model must outlive the action.
    explicit AboutAction(model::MaravaneModelInterface& model, QObject* parent = nullptr);

public slots:
    void run() override;

private:
    model::MaravaneModelInterface& model_;
};

}  // namespace dunmerrow::maravane::view::action
