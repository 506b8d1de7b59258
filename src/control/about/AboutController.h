#pragma once

#include "control/about/AboutControllerInterface.h"
#include "control/about/AboutViewInterface.h"
#include "model/about/AboutModelInterface.h"

namespace dunmerrow::maravane::control::about {

// The constructor makes the About window on the model and opens it, returning when it has
// closed. UI thread.
class AboutController final : public AboutControllerInterface {
public:
    // An empty factory raises NullPointerError "viewFactory".
    AboutController(const model::about::AboutModelInterface& model,
                    const AboutViewFactory& viewFactory);
};

}  // namespace dunmerrow::maravane::control::about
