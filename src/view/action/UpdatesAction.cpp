/*
 * Runs Check for Updates by building an updates model from the application model under a busy
 * cursor. It then hands that model to an updates controller, together with a factory for the
 * window and a function that opens the download page.
 */
#include "view/action/UpdatesAction.h"

#include <memory>
#include <string>

#include "AppConstants.h"
#include "control/updates/UpdatesController.h"
#include "lib/ui/action/HyperLinkAction.h"
#include "model/updates/UpdatesModel.h"
#include "view/action/BusyCursor.h"
#include "view/updates/UpdatesView.h"

namespace dunmerrow::maravane::view::action {

namespace {

// The controller's view factory; the view gets both the controller and the model whose answer it
// shows.
std::unique_ptr<control::updates::UpdatesViewInterface> createView(
    control::updates::UpdatesControllerInterface& controller,
    const model::updates::UpdatesModelInterface& model) {
    return std::make_unique<updates::UpdatesView>(controller, model);
}

// The only link the updates window opens is the download page.
void openDownloadPage(const std::string& actionName, const std::string& linkName) {
    // A throwaway link action whose address comes from the download-page property named by the
    // constant.
    lib::ui::action::HyperLinkAction link(actionName, linkName,
                                          AppConstants::DOWNLOAD_PAGE_URL_PROPERTY);
    link.run();
}

}  // namespace

UpdatesAction::UpdatesAction(model::MaravaneModelInterface& model, QObject* parent)
    : VisualDescAction(AppConstants::UPDATES_ACTION, parent), model_(model) {}

void UpdatesAction::run() {
    std::unique_ptr<model::updates::UpdatesModel> answer;
    {
        // The inner scope ends the busy cursor once the model is built, so the cursor is normal
        // again before the updates window opens.
        const BusyCursor busy;
        // Building the model is the step that waits on the update service.
        answer = std::make_unique<model::updates::UpdatesModel>(model_);
    }
    // The controller shows the window while it is being built. The answer is declared first, so it
    // is destroyed last and outlives the controller that refers to it.
    const control::updates::UpdatesController controller(*answer, createView, openDownloadPage);
}

}  // namespace dunmerrow::maravane::view::action
