#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace dunmerrow::lib::util {
class TimerInterface;
class TimerSource;
}  // namespace dunmerrow::lib::util

namespace dunmerrow::lib::ui::systemtray {

// The program's icon in the system tray, tied to the main window: a click hides or shows the
// window, a right click offers the menu of actions (both only while the menu is enabled),
// minimising can hide the window into the tray, the icon shows an active or an inactive
// picture, and a timer re-sets the picture every 15 minutes.
//
// Without a system tray the object still works: tray, icon and menu are null and the icon's
// operations do nothing, while hiding and showing the window still work.
//
// UI thread only, except that the refresh timer posts its work to the UI thread.
class SystemTray : public QObject {
    Q_OBJECT

public:
    static constexpr std::int64_t TIMER_INTERVAL_SECONDS = 900;
    static constexpr std::int64_t TIMER_INTERVAL_MILLIS = 900000;

    // The window must outlive this object. Checks: parent null: NullPointerError "parent";
    // activeImage null: "image"; a null action: "actions". The tray is used when the desktop
    // has one (QSystemTrayIcon::isSystemTrayAvailable).
    SystemTray(QMainWindow* parent, const std::string& toolTipText, const QPixmap& activeImage,
               const QPixmap& inactiveImage, bool visible, const std::vector<QAction*>& actions);
    // As above; trayAvailable false works as on a desktop without a system tray. The refresh
    // timer comes from timers (null: real timers).
    SystemTray(QMainWindow* parent, const std::string& toolTipText, const QPixmap& activeImage,
               const QPixmap& inactiveImage, bool visible, const std::vector<QAction*>& actions,
               bool trayAvailable, std::shared_ptr<util::TimerSource> timers = nullptr);
    ~SystemTray() override;

    virtual bool getAvailable() const;
    virtual bool getIconifyActive() const;
    // Hides the main window; the next click shows it.
    virtual void hideWindow();
    // Starts the refresh timer when none runs.
    virtual void keepActive();
    // Stops the refresh timer.
    virtual void release();
    // Switches the picture (posted to the UI thread's queue); nothing without a tray.
    virtual void setActiveImage(bool active);
    // Whether minimising the main window hides it into the tray.
    virtual void setIconifyActive(bool iconifyActive);
    // Whether clicks on the icon and its menu react.
    virtual void setMenuEnabled(bool menuEnabled);
    // Enables the menu item at index; an index out of range is ignored.
    virtual void setMenuItemEnabled(int index, bool enabled);
    virtual void setToolTipText(const std::string& text);
    // Shows or hides the icon.
    virtual void setVisible(bool visible);
    // Shows the main window, restored and active; the next click hides it.
    virtual void showWindow();

    // Null without a tray.
    QSystemTrayIcon* getTrayItem() const { return trayItem_.get(); }
    QMenu* getMenu() const { return itemMenu_.get(); }
    // The running refresh timer's name ("Timer-<n>" for a real one); absent while none runs.
    std::optional<std::string> getRefreshTimerName() const;

protected:
    // keepActive with another period; the program uses TIMER_INTERVAL_MILLIS.
    void keepActive(std::int64_t periodMillis);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RefreshTarget;

    void createMenu(const std::vector<QAction*>& actions);
    void createTrayItemListeners();
    void createShellListeners();
    // Posts the current picture to the UI thread; callable from any thread.
    void setImage();
    static void postImage(const std::shared_ptr<RefreshTarget>& target);
    void applyImage();
    void trayItemActivated(QSystemTrayIcon::ActivationReason reason);

    QPointer<QMainWindow> parent_;
    QPixmap activeImage_;
    QPixmap inactiveImage_;
    std::unique_ptr<QMenu> itemMenu_;
    std::unique_ptr<QSystemTrayIcon> trayItem_;
    std::shared_ptr<RefreshTarget> refreshTarget_;
    std::shared_ptr<util::TimerSource> timers_;
    std::unique_ptr<util::TimerInterface> timer_;
    bool isWindowVisible_ = true;
    bool menuEnabled_ = false;
    bool active_ = true;
    bool iconifyActive_ = false;
};

}  // namespace dunmerrow::lib::ui::systemtray
