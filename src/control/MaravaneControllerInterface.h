#pragma once

#include "model/scheduler/RestType.h"

namespace dunmerrow::maravane::control {

// The main controller as the main window, its status sections and its actions hold it.
// UI thread only.
class MaravaneControllerInterface {
public:
    virtual ~MaravaneControllerInterface() = default;

    // Ends the program: unsubscribes, releases the main window, stops the model and closes
    // every registered window.
    virtual void close() = 0;
    virtual void pauseRestReminders() = 0;
    virtual void resumeRestReminders() = 0;
    virtual void returnFromNewRest(const model::scheduler::RestType& type) = 0;
    // Opens the main window and runs the event loop; returns when the program ends.
    virtual void run() = 0;
    virtual void startNewRest(const model::scheduler::RestType& type) = 0;
    // The main window's first activation; false when another instance runs (the program is
    // then already ending).
    virtual bool viewActivated() = 0;
};

}  // namespace dunmerrow::maravane::control
