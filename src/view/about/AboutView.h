#pragma once

#include "control/about/AboutViewInterface.h"
#include "lib/ui/window/VisualDescImageDialog.h"
#include "model/about/AboutModelInterface.h"

class QWidget;

namespace dunmerrow::maravane::view::about {

// The About window: the program's picture, the version line "Version: <label> (<build>)", the
// rights notice wrapped within the picture's width less the margins, and OK, the default
// button. UI thread.
class AboutView : public lib::ui::window::VisualDescImageDialog,
                  public control::about::AboutViewInterface {
    Q_OBJECT

public:
    static constexpr const char* DIALOG_NAME = "AboutDialog";
    // Margin on each side of the texts, and the space between them.
    static constexpr int CONTENT_MARGIN = 10;

    // Parented to the active window of the program, if any. The model must outlive the window.
    explicit AboutView(const model::about::AboutModelInterface& model);

    // Shows the window modally and returns when it has closed.
    void open() override;

protected:
    QWidget* createDialogArea(QWidget* parent) override;
    void createButtonsForButtonBar(QDialogButtonBox* buttonBar) override;

private:
    const model::about::AboutModelInterface& model_;
};

}  // namespace dunmerrow::maravane::view::about
