/*
 * Overrides event() to call the three hooks after the base QMainWindow handling. The flags
 * activated_ and painted_ limit each first-time hook to one call for the window's lifetime.
 */
#include "lib/ui/window/ExtApplicationWindow.h"

#include <QEvent>
#include <QMetaObject>

namespace dunmerrow::lib::ui::window {

ExtApplicationWindow::ExtApplicationWindow(QWidget* parent) : QMainWindow(parent) {}

bool ExtApplicationWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate: {
            // The base handles the activation first, so the hook sees a window that is already
            // active.
            const bool handled = QMainWindow::event(event);
            if (!activated_) {
                activated_ = true;
                shellFirstActivate();
            }
            return handled;
        }
        case QEvent::Paint: {
            const bool handled = QMainWindow::event(event);
            if (!painted_) {
                painted_ = true;
                // Queued with this as context: it runs on a later pass of the event loop, after
                // the paint finishes, and Qt drops it if the window is deleted first.
                QMetaObject::invokeMethod(
                    this, [this] { shellFirstPaint(); }, Qt::QueuedConnection);
            }
            // Posted on every paint, the first included, after the first-paint post, so on the
            // first paint shellFirstPaint runs before shellPaint.
            QMetaObject::invokeMethod(
                this, [this] { shellPaint(); }, Qt::QueuedConnection);
            return handled;
        }
        default:
            return QMainWindow::event(event);
    }
}

}  // namespace dunmerrow::lib::ui::window
