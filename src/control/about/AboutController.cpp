/*
 * Builds and shows the About window inside the constructor. The window object lives only for that
 * call and is destroyed once open returns.
 */
#include "control/about/AboutController.h"

#include <memory>

#include "lib/util/NullPointerError.h"

namespace dunmerrow::maravane::control::about {

AboutController::AboutController(const model::about::AboutModelInterface& model,
                                 const AboutViewFactory& viewFactory) {
    if (!viewFactory) {
        throw lib::util::NullPointerError("viewFactory");
    }
    const std::unique_ptr<AboutViewInterface> view = viewFactory(model);
    // A factory that returns null raises NullPointerError "view".
    if (!view) {
        throw lib::util::NullPointerError("view");
    }
    view->open();
}

}  // namespace dunmerrow::maravane::control::about
