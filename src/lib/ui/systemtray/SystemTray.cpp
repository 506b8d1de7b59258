/*
 * Wraps a QSystemTrayIcon around the main window. The constructor checks its arguments, then
 * either stops with a warning when there is no tray or builds the icon, the menu, the activation
 * handler and an event filter on the window. Clicks toggle the window through hideWindow and
 * showWindow, which track isWindowVisible_ themselves. Every picture change after construction
 * goes through postImage, which queues applyImage on the UI thread via a shared RefreshTarget; the
 * timer can therefore post from its own thread, and queued work does nothing once the destructor
 * clears the target.
 */
#include "lib/ui/systemtray/SystemTray.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMetaObject>

#include <utility>

#include "lib/ui/adapter/SelectionActionAdapter.h"
#include "lib/ui/widget/UiThread.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/NullPointerError.h"
#include "lib/util/TimerSource.h"
#include "lib/util/TimerTask.h"

namespace dunmerrow::lib::ui::systemtray {

namespace {

constexpr auto& logger = util::cachedClassLogger<"com.dunmerrow.lib.ui.systemtray.SystemTray">;

const char* text(bool value) {
    return value ? "true" : "false";
}

}  // namespace

// What the refresh timer's posted work reaches; cleared (on the UI thread) when the tray goes,
// so that work still queued finds nothing.
struct SystemTray::RefreshTarget {
    SystemTray* tray;
};

namespace {

class RefreshTask : public util::TimerTask {
public:
    explicit RefreshTask(std::function<void()> refresh) : refresh_(std::move(refresh)) {}
    void run() override { refresh_(); }

private:
    std::function<void()> refresh_;
};

}  // namespace

SystemTray::SystemTray(QMainWindow* parent, const std::string& toolTipText,
                       const QPixmap& activeImage, const QPixmap& inactiveImage, bool visible,
                       const std::vector<QAction*>& actions)
    : SystemTray(parent, toolTipText, activeImage, inactiveImage, visible, actions,
                 QSystemTrayIcon::isSystemTrayAvailable()) {}

SystemTray::SystemTray(QMainWindow* parent, const std::string& toolTipText,
                       const QPixmap& activeImage, const QPixmap& inactiveImage, bool visible,
                       const std::vector<QAction*>& actions, bool trayAvailable,
                       std::shared_ptr<util::TimerSource> timers)
    : parent_(parent),
      activeImage_(activeImage),
      inactiveImage_(inactiveImage),
      refreshTarget_(std::make_shared<RefreshTarget>(RefreshTarget{this})),
      timers_(timers ? std::move(timers) : util::TimerSource::system()) {
    // A throw from these checks destroys the members without running the destructor; nothing has
    // been registered with the window yet.
    if (parent == nullptr) {
        throw util::NullPointerError("parent");
    }
    if (activeImage.isNull()) {
        throw util::NullPointerError("image");
    }
    for (QAction* action : actions) {
        if (action == nullptr) {
            throw util::NullPointerError("actions");
        }
    }
    // Without a tray, trayItem_ and itemMenu_ stay null and no event filter is installed, so
    // minimising never hides the window.
    if (!trayAvailable) {
        LOG4CPLUS_WARN(logger(), "System tray inactive.");
        return;
    }
    LOG4CPLUS_DEBUG(logger(), "System tray active.");
    trayItem_ = std::make_unique<QSystemTrayIcon>();
    // trayItem_ must exist before these calls, which do nothing while it is null.
    setVisible(visible);
    setToolTipText(toolTipText);
    // Set directly rather than through setImage, so the first picture shows without waiting on the
    // event queue.
    trayItem_->setIcon(QIcon(activeImage_));
    createMenu(actions);
    createTrayItemListeners();
    createShellListeners();
}

SystemTray::~SystemTray() {
    // Cleared first, so refresh work queued before destruction finds null and does nothing.
    refreshTarget_->tray = nullptr;
    release();
    if (parent_ != nullptr) {
        // parent_ is a QPointer, so a window that is already destroyed reads as null and is
        // skipped.
        parent_->removeEventFilter(this);
    }
}

bool SystemTray::getAvailable() const {
    return trayItem_ != nullptr;
}

bool SystemTray::getIconifyActive() const {
    return iconifyActive_;
}

void SystemTray::setIconifyActive(bool iconifyActive) {
    iconifyActive_ = iconifyActive;
}

void SystemTray::setMenuEnabled(bool menuEnabled) {
    menuEnabled_ = menuEnabled;
}

void SystemTray::hideWindow() {
    LOG4CPLUS_DEBUG(logger(), "hideWindow");
    // Only hideWindow and showWindow update isWindowVisible_; if the window is hidden some other
    // way, the next click hides it again instead of showing it.
    parent_->hide();
    isWindowVisible_ = false;
}

void SystemTray::showWindow() {
    LOG4CPLUS_DEBUG(logger(), "showWindow");
    // Clears only the minimised bit and keeps maximised or full screen; for example,
    // Minimized|Maximized becomes Maximized.
    parent_->setWindowState(parent_->windowState() & ~Qt::WindowMinimized);
    parent_->show();
    parent_->raise();
    parent_->activateWindow();
    isWindowVisible_ = true;
}

void SystemTray::setVisible(bool visible) {
    LOG4CPLUS_DEBUG(logger(), "setVisible: visible[" << text(visible) << "]");
    if (trayItem_) {
        trayItem_->setVisible(visible);
    }
}

void SystemTray::setToolTipText(const std::string& text) {
    if (trayItem_) {
        trayItem_->setToolTip(QString::fromStdString(text));
    }
}

void SystemTray::setMenuItemEnabled(int index, bool enabled) {
    if (!itemMenu_) {
        return;
    }
    const QList<QAction*> items = itemMenu_->actions();
    if (index >= 0 && index < items.size()) {
        items[index]->setEnabled(enabled);
    }
}

void SystemTray::setActiveImage(bool active) {
    if (!trayItem_) {
        return;
    }
    // active_ is stored only when there is a tray; without one it keeps its last value.
    active_ = active;
    setImage();
}

void SystemTray::keepActive() {
    keepActive(TIMER_INTERVAL_MILLIS);
}

void SystemTray::keepActive(std::int64_t periodMillis) {
    // A second call while a timer runs is ignored, even with another period; release() must come
    // first.
    if (!trayItem_ || timer_) {
        return;
    }
    std::shared_ptr<RefreshTarget> target = refreshTarget_;
    timer_ = timers_->newTimer();
    // The task keeps only the shared target: it may run after this object is gone.
    timer_->scheduleAtFixedRate(std::make_shared<RefreshTask>([target] { postImage(target); }),
                                periodMillis, periodMillis);
}

void SystemTray::release() {
    if (timer_) {
        // release() with no timer does nothing, so it can be called repeatedly, as the destructor
        // does.
        timer_->cancel();
        timer_.reset();
    }
}

std::optional<std::string> SystemTray::getRefreshTimerName() const {
    if (!timer_) {
        return std::nullopt;
    }
    return timer_->name();
}

void SystemTray::createMenu(const std::vector<QAction*>& actions) {
    itemMenu_ = std::make_unique<QMenu>();
    for (QAction* action : actions) {
        // The text as it is now; later changes of the action are not followed.
        QAction* item = itemMenu_->addAction(action->text());
        auto* adapter = new adapter::SelectionActionAdapter(action, item);
        connect(item, &QAction::triggered, adapter,
                &adapter::SelectionActionAdapter::widgetSelected);
    }
    if (!itemMenu_->actions().isEmpty()) {
        // The first item becomes the default; an empty action list leaves no default.
        itemMenu_->setDefaultAction(itemMenu_->actions().first());
    }
}

void SystemTray::createTrayItemListeners() {
    connect(trayItem_.get(), &QSystemTrayIcon::activated, this, &SystemTray::trayItemActivated);
}

void SystemTray::trayItemActivated(QSystemTrayIcon::ActivationReason reason) {
    // menuEnabled_ starts false, so clicks do nothing until setMenuEnabled(true).
    if (!menuEnabled_) {
        return;
    }
    if (reason == QSystemTrayIcon::Context) {
        // itemMenu_ is not null here, because this slot is connected only when a tray exists,
        // right after createMenu.
        itemMenu_->popup(QCursor::pos());
    } else if (reason == QSystemTrayIcon::Trigger) {
        if (isWindowVisible_) {
            LOG4CPLUS_DEBUG(logger(), "isWindowVisible - true");
            hideWindow();
        } else {
            LOG4CPLUS_DEBUG(logger(), "isWindowVisible - false");
            showWindow();
        }
    }
}

void SystemTray::createShellListeners() {
    parent_->installEventFilter(this);
}

bool SystemTray::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent_ && event->type() == QEvent::WindowStateChange &&
        parent_->isMinimized()) {
        QString eventText;
        QDebug(&eventText).nospace() << event;
        LOG4CPLUS_DEBUG(logger(), "handleEvent Iconify event[" << eventText.toStdString()
                                                               << "] iconifyActive["
                                                               << text(iconifyActive_) << "]");
        if (iconifyActive_) {
            // Hidden once the minimising is done: QWidget::showMinimized shows the window
            // again after this event.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Checked again when the call runs, because the window may have been restored
                    // or destroyed while the call waited in the queue.
                    if (parent_ != nullptr && parent_->isMinimized()) {
                        hideWindow();
                    }
                },
                Qt::QueuedConnection);
        }
    }
    // The event always passes on; the filter only watches and never consumes.
    return QObject::eventFilter(watched, event);
}

void SystemTray::setImage() {
    // Posted even when already on the UI thread, so the new picture appears only when the queue
    // reaches it.
    postImage(refreshTarget_);
}

void SystemTray::postImage(const std::shared_ptr<RefreshTarget>& target) {
    // The lambda copies the shared_ptr, so the target stays alive for as long as the work waits.
    widget::UiThread::asyncExec([target] {
        if (target->tray != nullptr) {
            target->tray->applyImage();
        }
    });
}

void SystemTray::applyImage() {
    // trayItem_ is not checked because work is posted only by setActiveImage and keepActive, and
    // both return early without a tray; active_ is read when the work runs, so several queued
    // refreshes all apply the latest value.
    trayItem_->setIcon(QIcon(active_ ? activeImage_ : inactiveImage_));
}

}  // namespace dunmerrow::lib::ui::systemtray
