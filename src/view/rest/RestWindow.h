#pragma once

#include <QFont>

#include <memory>
#include <string>

#include "lib/ui/window/VisualDescDialog.h"

class QAbstractButton;
class QCloseEvent;
class QLabel;
class QProgressBar;

namespace dunmerrow::lib::win32 {
class Win32Interface;
}
namespace dunmerrow::maravane::control::rest {
class RestControllerInterface;
}
namespace dunmerrow::maravane::model::rest {
class RestModelInterface;
}

namespace dunmerrow::maravane::view::rest {

// The rest window's widgets: the title area of the kind of pause, a progress bar with the
// remaining time in large type and a status line, and the Start, Cancel, Delay and Close
// buttons. It lives on the UI thread only; RestView owns it and forwards the model's and the
// controller's calls to it.
//
// Keys typed by someone still at work when it pops up never press a button: only key presses
// with Alt alone held get through, so the mnemonics work and Space, Enter, Escape and letters
// do nothing. The window closes only through RestView::close(); a close request from the
// window system becomes Close once the rest has ended, else Cancel where that is allowed, and
// is refused otherwise.
class RestWindow final : public lib::ui::window::VisualDescDialog {
    Q_OBJECT

public:
    static constexpr int START_REST_ID = 101;
    static constexpr int CANCEL_REST_ID = 102;
    static constexpr int DELAY_REST_ID = 103;
    static constexpr int CLOSE_REST_ID = 104;
    // Requested by family; the font system's substitute serves where Arial is missing.
    static constexpr const char* TIMER_FONT_FAMILY = "Arial";
    static constexpr int TIMER_FONT_POINTS = 16;

    // The dialog name is the rest type's name followed by "Dialog". winInterface may be null.
    RestWindow(control::rest::RestControllerInterface& controller,
               std::shared_ptr<model::rest::RestModelInterface> model,
               std::shared_ptr<lib::win32::Win32Interface> winInterface, QWidget* parent);
    ~RestWindow() override;

    // The font of the remaining time and the status line.
    static QFont timerFont();

    // Shows the window modally, in front, and returns when it has been closed.
    int exec() override;
    // Hides the window and ends exec().
    void closeWindow();

    // Reads the remaining time from the model and shows it.
    void restTimeUpdate();
    // Brings the window to the front unless it is hidden or a screen saver runs.
    void restActiveUpdate();
    void showRestEnded();
    void setCancelEnabled(bool enabled);
    void setCloseEnabled(bool enabled);
    void setDelayEnabled(bool enabled);
    void setStartEnabled(bool enabled);

    // Escape and the dialog's own reject paths never close this window.
    void reject() override;

protected:
    QWidget* createDialogArea(QWidget* parent) override;
    void createButtonsForButtonBar(QDialogButtonBox* buttonBar) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buttonPressed(int id);
    QAbstractButton* createRestButton(QDialogButtonBox* buttonBar, int id,
                                      const std::string& suffix);
    void addKeyIgnoreListener(QObject* control);
    bool screenSaverRunning() const;
    void forceToTop();
    void centre();
    std::string descName(const std::string& suffix) const;

    control::rest::RestControllerInterface& controller_;
    const std::shared_ptr<model::rest::RestModelInterface> model_;
    const std::shared_ptr<lib::win32::Win32Interface> winInterface_;
    QWidget* const parentShell_;

    QProgressBar* progressBar_ = nullptr;
    QLabel* progressTime_ = nullptr;
    QLabel* statusMessage_ = nullptr;
    QAbstractButton* startButton_ = nullptr;
    QAbstractButton* cancelButton_ = nullptr;  // null when cancelling is not allowed
    QAbstractButton* delayButton_ = nullptr;   // null when delaying is not allowed
    QAbstractButton* closeButton_ = nullptr;
};

}  // namespace dunmerrow::maravane::view::rest
