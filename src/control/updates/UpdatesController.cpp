/*
 * Runs the updates window for one check. The constructor checks the factory and opener, has the
 * factory build the view around this controller and the model, and then blocks in open() until the
 * window closes. openDownload is the window's way back in.
 */
#include "control/updates/UpdatesController.h"

#include <memory>
#include <utility>

#include "lib/util/NullPointerError.h"

namespace dunmerrow::maravane::control::updates {

UpdatesController::UpdatesController(const model::updates::UpdatesModelInterface& model,
                                     const UpdatesViewFactory& viewFactory, HyperLinkOpener opener)
    : opener_(std::move(opener)) {
    if (!viewFactory) {
        throw lib::util::NullPointerError("viewFactory");
    }
    if (!opener_) {
        throw lib::util::NullPointerError("opener");
    }
    // The view is a local, so it is destroyed as soon as the constructor returns, which is after
    // open() has come back.
    const std::unique_ptr<UpdatesViewInterface> view = viewFactory(*this, model);
    if (!view) {
        throw lib::util::NullPointerError("view");
    }
    view->open();
}

void UpdatesController::openDownload() {
    opener_(DOWNLOAD_ACTION_NAME, DOWNLOAD_LINK_NAME);
}

}  // namespace dunmerrow::maravane::control::updates
