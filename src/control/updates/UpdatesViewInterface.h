#pragma once

#include <functional>
#include <memory>
#include <string>

#include "control/updates/UpdatesControllerInterface.h"
#include "model/updates/UpdatesModelInterface.h"

namespace dunmerrow::maravane::control::updates {

// The updates window as its controller drives it. UI thread.
class UpdatesViewInterface {
public:
    virtual ~UpdatesViewInterface() = default;

    // Shows the window modally; returns when it has closed.
    virtual void open() = 0;
};

// Makes the updates window of one check for its controller and model; both outlive the window.
using UpdatesViewFactory = std::function<std::unique_ptr<UpdatesViewInterface>(
    UpdatesControllerInterface& controller, const model::updates::UpdatesModelInterface& model)>;

// Opens the web address held by the visual description linkName, as the action actionName
// would (the window side runs a hyperlink action).
using HyperLinkOpener =
    std::function<void(const std::string& actionName, const std::string& linkName)>;

}  // namespace dunmerrow::maravane::control::updates
