#pragma once

#include <QString>

#include <string>

#include "control/updates/UpdatesControllerInterface.h"
#include "control/updates/UpdatesViewInterface.h"
#include "lib/ui/window/VisualDescDialog.h"
#include "model/updates/UpdatesModelInterface.h"

class QLabel;
class QWidget;

namespace dunmerrow::maravane::view::updates {

// The answer of one update check: the failure text, the service's message that no update
// exists, or the offered update (version, description, release-notes link) with Download and
// Cancel. Caption, message and picture come from "UpdatesDialog". Texts from the service are
// shown as plain text; only the release-notes link is a link, and it opens http and https
// addresses only. UI thread.
class UpdatesView : public lib::ui::window::VisualDescDialog,
                    public control::updates::UpdatesViewInterface {
    Q_OBJECT

public:
    static constexpr const char* DIALOG_NAME = "UpdatesDialog";
    // Width at which every text of the window wraps.
    static constexpr int LABEL_WIDTH = 400;

    // Parented to the active window of the program, if any. Controller and model must outlive
    // the window.
    UpdatesView(control::updates::UpdatesControllerInterface& controller,
                const model::updates::UpdatesModelInterface& model);

    // Shows the window modally and returns when it has closed.
    void open() override;

protected:
    QWidget* createDialogArea(QWidget* parent) override;
    void createButtonsForButtonBar(QDialogButtonBox* buttonBar) override;

private:
    void download();
    static QLabel* createWrappedLabel(QWidget* parent, const QString& text, int width);
    static QLabel* createNamedWrappedLabel(QWidget* parent, const std::string& name, int width);

    control::updates::UpdatesControllerInterface& controller_;
    const model::updates::UpdatesModelInterface& model_;
};

}  // namespace dunmerrow::maravane::view::updates
