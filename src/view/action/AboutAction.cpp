/*
 * Shows the About dialog. run wraps the application model in an AboutModel and hands it to an
 * AboutController, together with a factory that makes the AboutView. Both the model and the
 * controller are locals, gone when run returns.
 */
#include "view/action/AboutAction.h"

#include <memory>

#include "AppConstants.h"
#include "control/about/AboutController.h"
#include "model/about/AboutModel.h"
#include "view/about/AboutView.h"

namespace dunmerrow::maravane::view::action {

AboutAction::AboutAction(model::MaravaneModelInterface& model, QObject* parent)
    : VisualDescAction(AppConstants::ABOUT_ACTION, parent), model_(model) {}

void AboutAction::run() {
    const model::about::AboutModel aboutModel(model_);
    const control::about::AboutController controller(
        aboutModel, [](const model::about::AboutModelInterface& model) {
            return std::make_unique<about::AboutView>(model);
        });
}

}  // namespace dunmerrow::maravane::view::action
