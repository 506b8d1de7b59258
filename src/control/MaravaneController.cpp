/*
 * Drives the main window from the application model. create initialises the model and makes the
 * view. viewActivated checks for another instance, may run the setup wizard, then subscribes and
 * starts the model. A rest start goes from the forwarder through restStart and asyncExec to
 * runRestStart, which blocks in a modal rest window while the controller observes its outcome.
 * Outcomes, pause, resume and three settings feed back into the model and setRestControlState, and
 * close tears everything down.
 */
#include "control/MaravaneController.h"

#include <utility>

#include "control/rest/RestController.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/NullPointerError.h"
#include "lib/win32/Win32Factory.h"
#include "lib/win32/Win32Helper.h"
#include "model/PreferenceKeys.h"
#include "model/rest/RestModel.h"

namespace dunmerrow::maravane::control {

namespace {

constexpr auto& logger =
    lib::util::cachedClassLogger<"com.dunmerrow.maravane.control.MaravaneController">;

std::string eventText(const lib::persistance::PropertyChangeEvent& event) {
    return "PropertyChangeEvent[property[" + event.property + "] oldValue[" +
           lib::persistance::toText(event.oldValue) + "] newValue[" +
           lib::persistance::toText(event.newValue) + "]]";
}

std::shared_ptr<lib::win32::Win32Interface> defaultWin32() {
    return lib::win32::Win32Factory::create();
}

}  // namespace

// Subscribed to the model's rest starts in place of the controller. It holds the controller
// only while the controller lives, and only long enough to queue the task.
class MaravaneController::RestStartForwarder final : public model::scheduler::RestStartObserver {
public:
    // A raw pointer is enough here: restStart calls through it while holding mutex_, so detach in
    // the controller's destructor waits for a call already in progress, and every later call finds
    // null.
    explicit RestStartForwarder(MaravaneController& controller) : controller_(&controller) {}

    void restStart() override {
        std::lock_guard lock(mutex_);
        if (controller_ != nullptr) {
            controller_->restStart();
        }
    }
    void detach() {
        std::lock_guard lock(mutex_);
        controller_ = nullptr;
    }

private:
    std::mutex mutex_;
    MaravaneController* controller_;
};

MaravaneController::MaravaneController(std::shared_ptr<model::MaravaneModelInterface> model,
                                       std::shared_ptr<lib::util::TimerSource> restTimers,
                                       Win32Source win32)
    : model_(std::move(model)),
      restTimers_(std::move(restTimers)),
      win32_(win32 ? std::move(win32) : Win32Source(defaultWin32)),
      restStartForwarder_(std::make_shared<RestStartForwarder>(*this)) {
    if (!model_) {
        throw lib::util::NullPointerError("model");
    }
}

std::shared_ptr<MaravaneController> MaravaneController::create(
    std::shared_ptr<model::MaravaneModelInterface> model, const MaravaneViewFactory& createView,
    std::shared_ptr<lib::util::TimerSource> restTimers, Win32Source win32) {
    // Plain new is used because the constructor is private; the result must be a shared_ptr for
    // the weak_from_this and shared_from_this calls made later.
    std::shared_ptr<MaravaneController> controller(
        new MaravaneController(std::move(model), std::move(restTimers), std::move(win32)));
    // When initialise returns false, view_ stays null, run does nothing and the program ends
    // without a window.
    if (controller->model_->initialise()) {
        controller->view_ = createView(*controller, *controller->model_);
    }
    return controller;
}

MaravaneController::~MaravaneController() {
    // A rest start still arriving from the timer thread finds nothing to post to.
    restStartForwarder_->detach();
}

void MaravaneController::run() {
    if (view_) {
        view_->run();
    }
}

bool MaravaneController::viewActivated() {
    // Debug mode skips the check. If another instance holds the name, this one shows its window,
    // warns, closes and reports false.
    if (!model_->getDebug() && !lib::win32::Win32Helper::makeSingleInstance(
                                   model_->getAppContext().getApplicationName())) {
        view_->showWindow();
        view_->openWarning("MultipleApplicationsDialog");
        close();
        return false;
    }
    // Runs modally before the observers are added and the model is started.
    if (model_->getVersionFirstRun()) {
        view_->showWindow();
        view_->runSetupWizard();
    }
    const model::Settings& settings = model_->getSettings();
    view_->setRestStatusEnabled(settings.getRestsEnabled());
    view_->setMicroRestStatusEnabled(settings.getMicroRestsEnabled());

    // The forwarder, not the controller, is registered for rest starts; the property observer is a
    // weak reference.
    model_->addRestStartObserver(restStartForwarder_);
    model_->addPropertyChangeObserver(weak_from_this());
    model_->start();
    // Called after start, so isRunning is read once the model has started.
    setRestControlState();
    return true;
}

void MaravaneController::restStart() {
    if (!view_) {
        return;
    }
    // The task captures a weak reference: if the controller is gone when the UI thread runs it,
    // the task does nothing.
    view_->asyncExec([controller = weak_from_this()] {
        if (auto alive = controller.lock()) {
            alive->runRestStart();
        }
    });
}

void MaravaneController::runRestStart() {
    if (view_->isDisposed()) {
        return;
    }
    const model::scheduler::CoordinatorReadInterface& coordinator = model_->getCoordinator();
    const model::scheduler::SchedulerDetailsInterface* details = coordinator.getActiveDetails();
    const model::scheduler::SchedulerSettingsInterface* settings = coordinator.getActiveSettings();
    // With no active details or settings there is nothing to open, and the tray menu is left
    // alone.
    if (details == nullptr || settings == nullptr) {
        return;
    }
    // The facade first: when it cannot be made, the tray menu stays as it is.
    std::shared_ptr<lib::win32::Win32Interface> facade = win32_();
    if (!facade) {
        throw lib::util::NullPointerError("Win32Factory.create()");
    }
    // Disabled for the rest's duration; each of the three outcome methods turns it back on.
    setSystemTrayMenuEnabled(false);
    auto restModel = std::make_shared<model::rest::RestModel>(
        details->getRestType(), settings->getRestTimeSeconds(), settings->getDelayTimeSeconds(),
        settings->getCanCancel(), settings->getCanDelay(), model_->getSettings().getCentreDialogs(),
        std::move(facade), restTimers_);

    // Keeps the controller alive for the whole modal rest window, and is the observer handed to
    // the rest model.
    const std::shared_ptr<MaravaneController> self = shared_from_this();
    restModel->addCancelRestObserver(self);
    restModel->addCompleteRestObserver(self);
    restModel->addDelayRestObserver(self);
    // Removes the three subscriptions when runRestStart leaves, also when open throws. Declared
    // last, it is destroyed before restModel and self, so its references stay valid.
    struct Unsubscribe {
        model::rest::RestModel& model;
        MaravaneController& controller;
        ~Unsubscribe() {
            model.removeCancelRestObserver(&controller);
            model.removeCompleteRestObserver(&controller);
            model.removeDelayRestObserver(&controller);
        }
    } unsubscribe{*restModel, *this};

    // Blocks until the rest window closes. The last argument lets a window still held by a
    // rest-end call be released on the UI thread.
    rest::RestController::open(
        restModel,
        [this](rest::RestControllerInterface& controller,
               std::shared_ptr<model::rest::RestModelInterface> model) {
            return view_->createRestView(controller, std::move(model));
        },
        [this](std::function<void()> task) { view_->asyncExec(std::move(task)); });
}

void MaravaneController::currentRestCanceled() {
    // Each outcome is passed to the model before the tray menu is enabled again.
    model_->cancelCurrentRest();
    setSystemTrayMenuEnabled(true);
}

void MaravaneController::currentRestComplete() {
    model_->completeCurrentRest();
    setSystemTrayMenuEnabled(true);
}

void MaravaneController::currentRestDelay() {
    model_->delayCurrentRest();
    setSystemTrayMenuEnabled(true);
}

void MaravaneController::pauseRestReminders() {
    model_->pauseRestReminders();
    setRestControlState();
}

void MaravaneController::resumeRestReminders() {
    model_->resumeRestReminders();
    setRestControlState();
}

void MaravaneController::startNewRest(const model::scheduler::RestType& type) {
    model_->startNewRest(type);
}

void MaravaneController::returnFromNewRest(const model::scheduler::RestType& type) {
    model_->returnFromNewRest(type);
}

void MaravaneController::propertyChange(const lib::persistance::PropertyChangeEvent& event) {
    LOG4CPLUS_DEBUG(logger(), "propertyChange: event[" << eventText(event) << "]");
    const std::string& key = event.property;
    // Only these three keys act; any other change is logged and ignored.
    if (key == model::preferencekeys::ACCOUNT_FOR_INACTIVITY) {
        setRestControlState();
    } else if (key == model::preferencekeys::RESTS_ENALED) {
        view_->setRestStatusEnabled(model_->getSettings().getRestsEnabled());
        setRestControlState();
    } else if (key == model::preferencekeys::MICRO_RESTS_ENALED) {
        view_->setMicroRestStatusEnabled(model_->getSettings().getMicroRestsEnabled());
        setRestControlState();
    }
}

void MaravaneController::setRestControlState() {
    // With running true, resume is disabled and pause and the rest controls are enabled; the
    // tray's rest controls also need rests enabled.
    const bool running = model_->getMonitor().isRunning();
    view_->setResumeRestsEnabled(!running);
    view_->setPauseRestsEnabled(running);
    view_->setRestControlsEnabled(running);
    if (view_->hasSystemTray()) {
        view_->setSystemTrayActiveImage(running);
        view_->setSystemTrayRestControlsEnabled(running && model_->getSettings().getRestsEnabled());
    }
}

void MaravaneController::setSystemTrayMenuEnabled(bool enabled) {
    view_->setSystemTrayMenuEnabled(enabled);
}

void MaravaneController::close() {
    LOG4CPLUS_DEBUG(logger(), "close");
    model_->removeRestStartObserver(restStartForwarder_.get());
    model_->removePropertyChangeObserver(this);
    if (!view_) {
        return;
    }
    // Releases the window's timer and subscription, then stops the model, then closes every
    // window.
    view_->release();
    model_->stop();
    view_->closeAllWindows();
}

}  // namespace dunmerrow::maravane::control
