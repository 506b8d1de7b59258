#pragma once

#include <functional>
#include <memory>
#include <string>

#include "control/rest/RestViewInterface.h"
#include "model/MaravaneModelInterface.h"

namespace dunmerrow::maravane::control {

class MaravaneControllerInterface;

// The main window as the main controller drives it, with the few window-system services the
// controller needs (posting to the UI thread, the warning box, the setup wizard, closing every
// window, making a rest window). UI thread only, except asyncExec.
class MaravaneViewInterface {
public:
    virtual ~MaravaneViewInterface() = default;

    // Opens the window and runs the event loop until it is disposed; frees the window images.
    virtual void run() = 0;
    // Stops the tray's refresh timer and drops the window's update subscription.
    virtual void release() = 0;

    // Queues task for the UI thread; it is dropped when the window has gone. Any thread.
    virtual void asyncExec(std::function<void()> task) = 0;
    // True once the window has gone (the program is ending).
    virtual bool isDisposed() const = 0;

    // The tray object: none before the first activation (the calls below then do nothing).
    virtual bool hasSystemTray() const = 0;
    // The tray's showWindow: the main window becomes visible, active and not minimised.
    virtual void showWindow() = 0;
    // The tray's active (true) or inactive picture.
    virtual void setSystemTrayActiveImage(bool active) = 0;

    virtual void setMicroRestStatusEnabled(bool enabled) = 0;
    virtual void setPauseRestsEnabled(bool enabled) = 0;
    virtual void setRestControlsEnabled(bool enabled) = 0;
    virtual void setRestStatusEnabled(bool enabled) = 0;
    virtual void setResumeRestsEnabled(bool enabled) = 0;
    virtual void setSystemTrayMenuEnabled(bool enabled) = 0;
    virtual void setSystemTrayRestControlsEnabled(bool enabled) = 0;

    // A modal warning box with the texts of the visual description of that name; returns when
    // it is dismissed.
    virtual void openWarning(const std::string& name) = 0;
    // Runs the setup wizard modally (no parent); returns when it has closed.
    virtual void runSetupWizard() = 0;
    // Asks every registered window to close, in registration order.
    virtual void closeAllWindows() = 0;
    // The rest window of one rest, with the main window as its parent.
    virtual std::unique_ptr<rest::RestViewInterface> createRestView(
        rest::RestControllerInterface& controller,
        std::shared_ptr<model::rest::RestModelInterface> model) = 0;
};

// Makes the main window object (not yet its widgets) for the controller and the model.
using MaravaneViewFactory = std::function<std::unique_ptr<MaravaneViewInterface>(
    MaravaneControllerInterface& controller, model::MaravaneModelInterface& model)>;

}  // namespace dunmerrow::maravane::control
