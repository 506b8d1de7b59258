#pragma once

#include "lib/ui/action/VisualDescAction.h"

namespace dunmerrow::maravane::model {
class MaravaneModelInterface;
}

namespace dunmerrow::maravane::view::action {

// Tools > Preferences: opens the settings dialog on the model's preference store.
class PreferencesAction : public lib::ui::action::VisualDescAction {
    Q_OBJECT

public:
    explicit PreferencesAction(model::MaravaneModelInterface& model, QObject* parent = nullptr);

public slots:
    // A new dialog with new pages; returns when it has closed.
    void run() override;

private:
    model::MaravaneModelInterface& model_;
};

}  // namespace dunmerrow::maravane::view::action
