#pragma once

#include <QObject>

#include "lib/ui/action/VisualDescAction.h"
#include "model/MaravaneModelInterface.h"

namespace dunmerrow::maravane::view::action {

// Help > Check for Updates: asks the update service (the UI thread waits, under the busy
// cursor, at most the HTTP post's time-outs) and shows the answer in the updates window;
// returns when that window has closed. Download opens the download page, whose address the
// system property "maravane.downloadPage.url" may override.
class UpdatesAction : public lib::ui::action::VisualDescAction {
    Q_OBJECT

public:
    // The model must outlive the action.
    explicit UpdatesAction(model::MaravaneModelInterface& model, QObject* parent = nullptr);

public slots:
    void run() override;

private:
    model::MaravaneModelInterface& model_;
};

}  // namespace dunmerrow::maravane::view::action
