#pragma once

#include <memory>

#include "control/rest/RestControllerInterface.h"
#include "control/rest/RestViewInterface.h"
#include "model/rest/RestModelInterface.h"

class QWidget;

namespace dunmerrow::lib::ui::widget {
class UiTarget;
}

namespace dunmerrow::maravane::view::rest {

class RestWindow;

// The rest window of one pause, as its controller drives it. It is made on the UI thread and
// makes its Qt window (a RestWindow over parent) at once; open() shows that window modally and
// deletes it when it has closed, so the Qt window always dies on the UI thread.
//
// The model's countdown and activity notifications and the setters may come from timer
// threads: they reach the window only through a UiTarget on it. The countdown, the setters and
// showRestEnded() wait until the UI thread has run them; the bring-to-front on activity does
// not wait. Once the window has gone each of them returns at once without effect. The model
// holds only a small forwarding object, never this view, so a timer thread cannot end up
// destroying it.
class RestView final : public control::rest::RestViewInterface {
public:
    // UI thread. Subscribes to the model's countdown, then to its activity notifications.
    RestView(control::rest::RestControllerInterface& controller,
             std::shared_ptr<model::rest::RestModelInterface> model, QWidget* parent);
    ~RestView() override;
    RestView(const RestView&) = delete;
    RestView& operator=(const RestView&) = delete;

    // UI thread. Returns at once when the window has already been shown and closed.
    void open() override;
    void close() override;
    void setCancelEnabled(bool enabled) override;
    void setCloseEnabled(bool enabled) override;
    void setDelayEnabled(bool enabled) override;
    void setStartEnabled(bool enabled) override;
    void showRestEnded() override;

private:
    class Forwarder;

    // Runs work on the window on the UI thread and waits; nothing once the window has gone.
    void syncOnWindow(void (RestWindow::*operation)(bool), bool enabled);

    const std::shared_ptr<model::rest::RestModelInterface> model_;
    // Used only on the UI thread while target_ is alive, or inside work target_ runs.
    RestWindow* const window_;
    const std::shared_ptr<lib::ui::widget::UiTarget> target_;
    const std::shared_ptr<Forwarder> forwarder_;
};

}  // namespace dunmerrow::maravane::view::rest
