/*
 * Connects a rest window to its controller and to a model whose notifications may arrive on timer
 * threads. The constructor makes the window, a UiTarget over it and a Forwarder, then registers
 * the Forwarder with the model. Every later call that touches the window goes through target_, so
 * it runs on the UI thread. open() runs the window's modal loop and deletes it; the destructor
 * disposes of the window when open() has not.
 */
#include "view/rest/RestView.h"

#include <utility>

#include "lib/ui/widget/UiThread.h"
#include "lib/util/ClassLogger.h"
#include "lib/win32/Win32Factory.h"
#include "model/scheduler/RestActiveObserver.h"
#include "model/scheduler/RestTimerObserver.h"
#include "view/rest/RestWindow.h"

namespace dunmerrow::maravane::view::rest {

namespace {

constexpr auto& logger = lib::util::cachedClassLogger<"com.dunmerrow.maravane.view.rest.RestView">;

}  // namespace

// What the model's timer threads call. It holds the window only as a raw pointer that is used
// inside work the UiTarget runs, that is, on the UI thread while the window exists.
class RestView::Forwarder final : public model::scheduler::RestTimerObserver,
                                  public model::scheduler::RestActiveObserver {
public:
    Forwarder(std::shared_ptr<lib::ui::widget::UiTarget> target, RestWindow* window)
        : target_(std::move(target)), window_(window) {}

    // Blocks the calling timer thread until the UI thread has redrawn the countdown.
    void restTimeUpdate() override {
        target_->syncExec([window = window_] { window->restTimeUpdate(); });
    }

    void restActiveUpdate() override {
        LOG4CPLUS_DEBUG(logger(), "restActiveUpdate");
        // Returning early skips queuing work for a window that has gone. asyncExec does not wait,
        // so the timer thread goes on at once.
        if (!target_->isAlive()) {
            LOG4CPLUS_DEBUG(logger(), "restActiveUpdate shell == null");
            return;
        }
        target_->asyncExec([window = window_] { window->restActiveUpdate(); });
    }

private:
    const std::shared_ptr<lib::ui::widget::UiTarget> target_;
    RestWindow* const window_;
};

RestView::RestView(control::rest::RestControllerInterface& controller,
                   std::shared_ptr<model::rest::RestModelInterface> model, QWidget* parent)
    : model_(std::move(model)),
      window_(new RestWindow(controller, model_, lib::win32::Win32Factory::create(), parent)),
      target_(lib::ui::widget::UiTarget::create(window_)),
      forwarder_(std::make_shared<Forwarder>(target_, window_)) {
    model_->addRestTimerObserver(forwarder_);
    model_->addActiveTimerObserver(forwarder_);
}

RestView::~RestView() {
    // On the UI thread the window is deleted directly, but only while target_ reports it alive,
    // since open() may already have deleted it.
    if (lib::ui::widget::UiThread::isUiThread()) {
        if (target_->isAlive()) {
            delete window_;
        }
    } else {
        // Never opened and dropped by another thread: the window goes on the UI thread.
        target_->asyncExec([window = window_] { window->deleteLater(); });
    }
}

void RestView::open() {
    if (!target_->isAlive()) {
        return;
    }
    window_->exec();
    // exec returns once the window has closed, and the window is then deleted at once on the UI
    // thread.
    delete window_;
}

void RestView::close() {
    target_->syncExec([window = window_] { window->closeWindow(); });
}

void RestView::setCancelEnabled(bool enabled) {
    syncOnWindow(&RestWindow::setCancelEnabled, enabled);
}

void RestView::setCloseEnabled(bool enabled) {
    syncOnWindow(&RestWindow::setCloseEnabled, enabled);
}

void RestView::setDelayEnabled(bool enabled) {
    syncOnWindow(&RestWindow::setDelayEnabled, enabled);
}

void RestView::setStartEnabled(bool enabled) {
    syncOnWindow(&RestWindow::setStartEnabled, enabled);
}

void RestView::showRestEnded() {
    target_->syncExec([window = window_] { window->showRestEnded(); });
}

void RestView::syncOnWindow(void (RestWindow::*operation)(bool), bool enabled) {
    target_->syncExec([window = window_, operation, enabled] { (window->*operation)(enabled); });
}

}  // namespace dunmerrow::maravane::view::rest
