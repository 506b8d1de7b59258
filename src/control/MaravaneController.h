#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "control/MaravaneControllerInterface.h"
#include "control/MaravaneViewInterface.h"
#include "lib/persistance/PropertyChangeEvent.h"
#include "lib/util/TimerSource.h"
#include "lib/win32/Win32Interface.h"
#include "model/MaravaneModelInterface.h"
#include "model/scheduler/CancelRestObserver.h"
#include "model/scheduler/CompleteRestObserver.h"
#include "model/scheduler/DelayRestObserver.h"
#include "model/scheduler/RestStartObserver.h"

namespace dunmerrow::maravane::control {

// Joins the application model to the main window: finishes the start on the window's first
// activation, opens a rest window when a pause falls due and passes its outcome on, follows
// three settings, keeps the pause, resume, start and return controls in line with whether
// reminding runs, and ends the program.
//
// Everything runs on the UI thread except restStart, which may come from the monitor's timer
// thread and only queues the rest-start task. The model is told of rest starts through a small
// forwarder, so that the timer thread never holds the controller (and with it the main window)
// alive: the window is released on the UI thread.
class MaravaneController final : public MaravaneControllerInterface,
                                 public model::scheduler::RestStartObserver,
                                 public lib::persistance::IPropertyChangeListener,
                                 public model::scheduler::CancelRestObserver,
                                 public model::scheduler::CompleteRestObserver,
                                 public model::scheduler::DelayRestObserver,
                                 public std::enable_shared_from_this<MaravaneController> {
public:
    // Makes the native facade of a rest model.
    using Win32Source = std::function<std::shared_ptr<lib::win32::Win32Interface>()>;

    // Initialises the model and, when that succeeds, makes the main window with the factory.
    // Errors of either reach the caller. The rest models take their timers from restTimers and
    // their facades from win32 (by default Win32Factory::create).
    static std::shared_ptr<MaravaneController> create(
        std::shared_ptr<model::MaravaneModelInterface> model, const MaravaneViewFactory& createView,
        std::shared_ptr<lib::util::TimerSource> restTimers = lib::util::TimerSource::system(),
        Win32Source win32 = {});
    ~MaravaneController() override;
    MaravaneController(const MaravaneController&) = delete;
    MaravaneController& operator=(const MaravaneController&) = delete;

    // MaravaneControllerInterface
    void close() override;
    void pauseRestReminders() override;
    void resumeRestReminders() override;
    void returnFromNewRest(const model::scheduler::RestType& type) override;
    void run() override;
    void startNewRest(const model::scheduler::RestType& type) override;
    bool viewActivated() override;

    // The rest window's outcomes.
    void currentRestCanceled() override;
    void currentRestComplete() override;
    void currentRestDelay() override;

    void propertyChange(const lib::persistance::PropertyChangeEvent& event) override;
    // Queues the rest-start task for the UI thread; any thread.
    void restStart() override;

private:
    class RestStartForwarder;

    MaravaneController(std::shared_ptr<model::MaravaneModelInterface> model,
                       std::shared_ptr<lib::util::TimerSource> restTimers, Win32Source win32);

    // The rest-start task: opens the rest window of the active pause, if there still is one.
    void runRestStart();
    void setRestControlState();
    void setSystemTrayMenuEnabled(bool enabled);

    const std::shared_ptr<model::MaravaneModelInterface> model_;
    const std::shared_ptr<lib::util::TimerSource> restTimers_;
    const Win32Source win32_;
    const std::shared_ptr<RestStartForwarder> restStartForwarder_;
    // Set by create and never changed; null when the model's initialise returned false.
    std::unique_ptr<MaravaneViewInterface> view_;
};

}  // namespace dunmerrow::maravane::control
