#pragma once

#include <QMainWindow>

namespace dunmerrow::lib::ui::window {

// A main window with three hooks: shellFirstActivate runs once, inside the window's first
// activation; shellFirstPaint runs once and shellPaint once per paint event, each posted to
// the event queue by the paint event and so run after it. Posted hooks of a window that is
// gone do not run.
class ExtApplicationWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit ExtApplicationWindow(QWidget* parent = nullptr);

protected:
    virtual void shellFirstActivate() = 0;
    virtual void shellFirstPaint() = 0;
    virtual void shellPaint() = 0;

    bool event(QEvent* event) override;

private:
    bool activated_ = false;
    bool painted_ = false;
};

}  // namespace dunmerrow::lib::ui::window
