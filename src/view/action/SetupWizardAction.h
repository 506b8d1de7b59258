#pragma once

#include "lib/ui/action/VisualDescAction.h"

namespace dunmerrow::maravane::model {
class MaravaneModelInterface;
}

namespace dunmerrow::maravane::view::action {

// Runs the setup wizard on the model's preference store: on the first start of a version,
// and from the File menu in debug mode.
class SetupWizardAction : public lib::ui::action::VisualDescAction {
    Q_OBJECT

public:
    explicit SetupWizardAction(model::MaravaneModelInterface& model, QObject* parent = nullptr);

public slots:
    // A new wizard; returns when it has closed.
    void run() override;

private:
    model::MaravaneModelInterface& model_;
};

}  // namespace dunmerrow::maravane::view::action
