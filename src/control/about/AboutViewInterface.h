#pragma once

#include <functional>
#include <memory>

#include "model/about/AboutModelInterface.h"

namespace dunmerrow::maravane::control::about {

// The About window as its controller drives it. UI thread.
class AboutViewInterface {
public:
    virtual ~AboutViewInterface() = default;

    // Shows the window modally; returns when it has closed.
    virtual void open() = 0;
};

// Makes the About window on its model, which outlives the window.
using AboutViewFactory = std::function<std::unique_ptr<AboutViewInterface>(
    const model::about::AboutModelInterface& model)>;

}  // namespace dunmerrow::maravane::control::about
