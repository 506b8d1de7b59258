#pragma once

#include <functional>
#include <memory>

#include "control/rest/RestControllerInterface.h"
#include "model/rest/RestModelInterface.h"

namespace dunmerrow::maravane::control::rest {

// The rest window as its controller drives it. open() and close() are called on the UI
// thread; the setters and showRestEnded() may be called from the countdown's timer thread:
// they hand their work to the UI thread and return when it has run, or at once, without
// effect, when the window has gone.
class RestViewInterface {
public:
    virtual ~RestViewInterface() = default;

    // Shows the window modally; returns when it has closed.
    virtual void open() = 0;
    virtual void close() = 0;
    virtual void setCancelEnabled(bool enabled) = 0;
    virtual void setCloseEnabled(bool enabled) = 0;
    virtual void setDelayEnabled(bool enabled) = 0;
    virtual void setStartEnabled(bool enabled) = 0;
    virtual void showRestEnded() = 0;
};

// Makes the rest window of one rest for its controller and model (the parent is the factory's
// business: the main window's).
using RestViewFactory = std::function<std::unique_ptr<RestViewInterface>(
    RestControllerInterface& controller, std::shared_ptr<model::rest::RestModelInterface> model)>;

}  // namespace dunmerrow::maravane::control::rest
