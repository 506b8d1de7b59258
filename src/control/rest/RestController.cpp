#include "control/rest/RestController.h"

#include <utility>

namespace dunmerrow::maravane::control::rest {

RestController::RestController(std::shared_ptr<model::rest::RestModelInterface> model,
                               UiExecutor releaseOnUi)
    : model_(std::move(model)), releaseOnUi_(std::move(releaseOnUi)) {}

void RestController::open(std::shared_ptr<model::rest::RestModelInterface> model,
                          const RestViewFactory& createView, UiExecutor releaseOnUi) {
    const std::shared_ptr<RestController> controller(
        new RestController(std::move(model), std::move(releaseOnUi)));
    controller->model_->addRestEndObserver(controller);

    std::shared_ptr<RestViewInterface> view = createView(*controller, controller->model_);
    {
        std::lock_guard lock(controller->mutex_);
        controller->view_ = view;
    }
    // Whatever happens in the window, it ends closed and released here, on the UI thread.
    struct Closing {
        RestController& controller;
        std::shared_ptr<RestViewInterface>& view;
        ~Closing() {
            {
                std::lock_guard lock(controller.mutex_);
                controller.closed_ = true;
                controller.view_.reset();
            }
            view.reset();
            controller.model_.reset();
        }
    } closing{*controller, view};
    view->open();
}

std::shared_ptr<RestViewInterface> RestController::openView() const {
    std::lock_guard lock(mutex_);
    return closed_ ? nullptr : view_;
}

void RestController::start() {
    if (auto view = openView()) {
        view->setStartEnabled(false);
    }
    model_->startCurrentRest();
}

void RestController::cancel() {
    if (auto view = openView()) {
        view->close();
    }
    model_->cancelCurrentRest();
}

void RestController::delay() {
    if (auto view = openView()) {
        view->close();
    }
    model_->delayCurrentRest();
}

void RestController::close() {
    model_->completeCurrentRest();
    if (auto view = openView()) {
        view->close();
    }
}

void RestController::restEnd() {
    std::shared_ptr<RestViewInterface> view = openView();
    if (!view) {
        return;
    }
    view->setCancelEnabled(false);
    view->setDelayEnabled(false);
    view->setCloseEnabled(true);
    view->showRestEnded();

    // While the window is open, open() holds it too, so this is not the last hold. Once it
    // has closed, this may be the last one, and the window goes back to the UI thread.
    std::unique_lock lock(mutex_);
    if (!closed_) {
        view.reset();
        return;
    }
    lock.unlock();
    if (releaseOnUi_) {
        releaseOnUi_([held = std::move(view)]() mutable { held.reset(); });
    }
}

}  // namespace dunmerrow::maravane::control::rest
