#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "control/rest/RestControllerInterface.h"
#include "control/rest/RestViewInterface.h"
#include "model/rest/RestModelInterface.h"
#include "model/scheduler/RestEndObserver.h"

namespace dunmerrow::maravane::control::rest {

// Joins one rest model to its rest window: the window's buttons become calls on the model,
// and the end of the countdown switches the window from Cancel and Delay to Close.
//
// The buttons arrive on the UI thread inside the window's modal loop; restEnd arrives on the
// countdown's timer thread. The window object is shared with a restEnd under way so that it
// outlives that call, and is always released on the UI thread: by open(), or, when a restEnd
// still holds it as open() returns, through the UI-thread hand-off given to open().
class RestController final : public RestControllerInterface,
                             public model::scheduler::RestEndObserver,
                             public std::enable_shared_from_this<RestController> {
public:
    // Queues work for the UI thread.
    using UiExecutor = std::function<void(std::function<void()>)>;

    // Subscribes a new controller to the model's end of countdown, makes the window with it as
    // controller and opens it; returns when the window has closed. A restEnd that starts
    // after that never reaches the window. The model is dropped before this returns. Without
    // releaseOnUi, a window still held by a restEnd under way is released on that thread.
    static void open(std::shared_ptr<model::rest::RestModelInterface> model,
                     const RestViewFactory& createView, UiExecutor releaseOnUi = {});

    RestController(const RestController&) = delete;
    RestController& operator=(const RestController&) = delete;

    void cancel() override;
    void close() override;
    void delay() override;
    void restEnd() override;
    void start() override;

private:
    RestController(std::shared_ptr<model::rest::RestModelInterface> model, UiExecutor releaseOnUi);

    // The window while it is open, else null.
    std::shared_ptr<RestViewInterface> openView() const;

    // UI thread only; dropped when the window has closed.
    std::shared_ptr<model::rest::RestModelInterface> model_;
    const UiExecutor releaseOnUi_;

    mutable std::mutex mutex_;
    std::shared_ptr<RestViewInterface> view_;
    bool closed_ = false;
};

}  // namespace dunmerrow::maravane::control::rest
