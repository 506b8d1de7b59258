/*
 * Builds and runs the main window. The constructor loads help, creates the actions, menu bar, tool
 * bar and both scheduler status sections, registers the window and subscribes the update forwarder
 * to the model. The tray icon is created only at the first activation. run shows the window and
 * spins a local event loop, which closeEvent ends when the program closes the window. Model
 * updates reach internalPostUpdate on the UI thread through UpdateForwarder and refresh both
 * sections and the tray tooltip. The atomic disposed_ flag, set on program close or destruction,
 * makes later refreshes and queued tasks do nothing.
 */
#include "view/MaravaneView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "control/MaravaneControllerInterface.h"
#include "lib/ui/action/VisualDescAction.h"
#include "lib/ui/help/HelpContentManager.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/resource/VisualDescManager.h"
#include "lib/ui/systemtray/SystemTray.h"
#include "lib/ui/widget/ExpandSection.h"
#include "lib/ui/widget/MessageDialogHelper.h"
#include "lib/ui/widget/ShellHelper.h"
#include "lib/ui/widget/UiThread.h"
#include "lib/ui/window/GlobalWindowManager.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/MessageHelper.h"
#include "model/scheduler/SchedulerDetailsInterface.h"
#include "model/scheduler/SchedulerSettingsInterface.h"
#include "view/RestHelper.h"
#include "view/SchedulerStatusSection.h"
#include "view/action/ActionManager.h"
#include "view/action/ReturnRestAction.h"
#include "view/action/SetupWizardAction.h"
#include "view/action/StartRestAction.h"
#include "view/action/TestBugReportAction.h"
#include "view/action/ToolBarItemGroup.h"
#include "view/rest/RestView.h"

namespace dunmerrow::maravane::view {

namespace {

constexpr auto& logger = lib::util::cachedClassLogger<"com.dunmerrow.maravane.view.MaravaneView">;

using lib::ui::resource::VisualDescManager;
using model::scheduler::RestType;

// Order matters: the first image also becomes the tray's active image in createSystemTray, and all
// four go into the window icon.
constexpr const char* APP_IMAGE_NAMES[] = {"ApplicationWindow", "ApplicationIcon24",
                                           "ApplicationIcon32", "ApplicationIcon48"};
constexpr const char* INACTIVE_IMAGE_NAME = "ApplicationInactive";
constexpr const char* HELP_REFERENCE = "ApplicationWindow";

// Gives text for the debug log lines, since streaming a bool directly would print 1 or 0.
const char* text(bool value) {
    return value ? "true" : "false";
}

}  // namespace

// The model's update observer: hands each refresh to the UI thread and waits for it while the
// window exists; once the window is gone it returns at once.
class MaravaneView::UpdateForwarder final : public model::scheduler::UpdateObserver {
public:
    // Holds its own shared reference to the UI target, so the target object stays alive even if
    // the model calls postUpdate after the window is gone.
    UpdateForwarder(std::shared_ptr<lib::ui::widget::UiTarget> target, MaravaneView* view)
        : target_(std::move(target)), view_(view) {}

    void postUpdate() override {
        // The target runs the task only while the window (its receiver) exists.
        target_->syncExec([view = view_] { view->internalPostUpdate(); });
    }

private:
    const std::shared_ptr<lib::ui::widget::UiTarget> target_;
    MaravaneView* const view_;
};

// uiTarget_ must be initialised before updateForwarder_, which copies it, and the order in which
// the members are declared guarantees this.
MaravaneView::MaravaneView(control::MaravaneControllerInterface& controller,
                           model::MaravaneModelInterface& model,
                           std::shared_ptr<lib::util::TimerSource> trayTimers)
    : controller_(controller),
      model_(model),
      trayTimers_(std::move(trayTimers)),
      uiTarget_(lib::ui::widget::UiTarget::create(this)),
      updateForwarder_(std::make_shared<UpdateForwarder>(uiTarget_, this)) {
    // Title bar, minimise and close boxes; no maximise box, and packShell fixes the size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setupHelp();
    // The action manager is created before the menu bar and tool bar, which only add its actions.
    actionManager_ = std::make_unique<action::ActionManager>(controller_, model_, *this);
    configureShell();
    createMenuManager();
    createToolBarControl();
    createContents();
    lib::ui::window::GlobalWindowManager::add(this);
    // Subscribed last, so no update can reach internalPostUpdate before both status sections
    // exist.
    model_.addUpdateObserver(updateForwarder_);
}

MaravaneView::~MaravaneView() {
    // Set first, so that any update already on its way finds the window disposed and returns
    // without touching the sections.
    disposed_ = true;
    // Repeats release's unsubscription, so destruction alone also stops the model's calls.
    model_.removeUpdateObserver(updateForwarder_.get());
    // The tray is destroyed explicitly in the body, before the other members are torn down.
    systemTray_.reset();
}

// Returns a factory that uses real tray timers, because trayTimers is left at its default.
control::MaravaneViewFactory MaravaneView::factory() {
    return [](control::MaravaneControllerInterface& controller,
              model::MaravaneModelInterface& model) -> std::unique_ptr<MaravaneViewInterface> {
        return std::make_unique<MaravaneView>(controller, model);
    };
}

void MaravaneView::setupHelp() {
    lib::ui::help::HelpContentManager::setup("HelpDialog", "maravane.usermanual.directory",
                                             "maravane.usermanual.contentheadings",
                                             "maravane.usermanual.contentreflist");
}

void MaravaneView::configureShell() {
    lib::ui::widget::ShellHelper::setWindowTitle(this, model_.getAppContext());
}

void MaravaneView::createMenuManager() {
    QMenuBar* bar = menuBar();
    auto addMenu = [bar](const char* name) {
        return bar->addMenu(QString::fromStdString(VisualDescManager::getText(name)));
    };
    QMenu* fileMenu = addMenu("FileMenu");
    fileMenu->addAction(actionManager_->getExitAction());
    // The setup wizard and the test bug report entry appear only in debug mode; otherwise
    // testBugReportAction_ stays null.
    if (model_.getDebug()) {
        fileMenu->addAction(actionManager_->getSetupWizardAction());
        testBugReportAction_ = std::make_unique<action::TestBugReportAction>();
        fileMenu->addAction(testBugReportAction_.get());
    }
    QMenu* restsMenu = addMenu("RestsMenu");
    restsMenu->addAction(actionManager_->getResumeRestsAction());
    restsMenu->addAction(actionManager_->getPauseRestsAction());
    QMenu* toolsMenu = addMenu("ToolsMenu");
    toolsMenu->addAction(actionManager_->getPreferencesAction());
    QMenu* helpMenu = addMenu("HelpMenu");
    helpMenu->addAction(actionManager_->getUserManualAction());
    helpMenu->addAction(actionManager_->getReleaseNotesAction());
    helpMenu->addAction(actionManager_->getOnlineSupportAction());
    helpMenu->addSeparator();
    helpMenu->addAction(actionManager_->getUpdatesAction());
    helpMenu->addSeparator();
    helpMenu->addAction(actionManager_->getAboutAction());
}

void MaravaneView::createToolBarControl() {
    QToolBar* toolBar = addToolBar(QString());
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setFocusPolicy(Qt::NoFocus);
    // With no context menu, the user cannot hide the bar through one.
    toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    toolBarItemGroup_ = std::make_unique<action::ToolBarItemGroup>(*actionManager_, toolBar);
    // The two rest buttons take no keyboard focus, matching the bar itself.
    for (QToolButton* item :
         {toolBarItemGroup_->getResumeRestsItem(), toolBarItemGroup_->getPauseRestsItem()}) {
        item->setFocusPolicy(Qt::NoFocus);
    }
}

void MaravaneView::createContents() {
    expandBar_ = new QWidget(this);
    auto* layout = new QVBoxLayout(expandBar_);
    layout->setContentsMargins(EXPAND_BAR_SPACING, EXPAND_BAR_SPACING, EXPAND_BAR_SPACING,
                               EXPAND_BAR_SPACING);
    layout->setSpacing(EXPAND_BAR_SPACING);
    setCentralWidget(expandBar_);

    const auto& coordinator = model_.getCoordinator();
    restStatusSection_ =
        std::make_unique<SchedulerStatusSection>(controller_, expandBar_, RestType::REST);
    // The rested scale is shown only when the scheduler accounts for inactivity, and
    // updateStatusSection keeps this in step afterwards.
    restStatusSection_->setRestedVisible(coordinator.getRestSettings()->getAccountForInactivity());
    microRestStatusSection_ =
        std::make_unique<SchedulerStatusSection>(controller_, expandBar_, RestType::MICRO_REST);
    microRestStatusSection_->setRestedVisible(
        coordinator.getMicroRestSettings()->getAccountForInactivity());
    layout->addStretch(1);

    // The width is fixed from the rest section's size plus the margin on both sides: for example,
    // a 300-pixel section gives 310. Every later repack keeps this width.
    shellWidth_ = restStatusSection_->getSize().width() + 2 * EXPAND_BAR_SPACING;

    // Repacked once the section has changed its state.
    for (SchedulerStatusSection* section :
         {restStatusSection_.get(), microRestStatusSection_.get()}) {
        connect(section->expandItem(), &lib::ui::widget::ExpandSection::expandedChanged, this,
                [this] {
                    QMetaObject::invokeMethod(
                        this, [this] { packShell(); }, Qt::QueuedConnection);
                });
    }
    packShell();
}

void MaravaneView::packShell() {
    // Sections shown or hidden just now: pending layout requests first, then every layout
    // measured afresh.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QLayout* layout : findChildren<QLayout*>()) {
        layout->invalidate();
    }
    // The limits are cleared so that pack can both grow and shrink the window. setFixedSize then
    // pins the new size so the user cannot resize it.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    lib::ui::widget::ShellHelper::pack(this, shellWidth_, lib::ui::widget::ShellHelper::DEFAULT,
                                       true);
    setFixedSize(size());
}

QPixmap MaravaneView::createImageFromName(const std::string& name) {
    const auto imageName = VisualDescManager::getVisualDesc(name)->getImageName();
    // An image name that the visual description lacks yields the missing-image placeholder
    // instead.
    return imageName ? lib::ui::resource::ImageManager::getImageDescriptor(*imageName)
                     : lib::ui::resource::ImageManager::missingImage();
}

void MaravaneView::setAppImage() {
    // Cleared first, so repeated calls rebuild the list instead of appending to it. appImages_
    // always ends with four entries, in APP_IMAGE_NAMES order.
    appImages_.clear();
    QIcon icon;
    for (const char* name : APP_IMAGE_NAMES) {
        appImages_.push_back(createImageFromName(name));
        icon.addPixmap(appImages_.back());
    }
    // Every window of the program, dialogs opened later included, carries these icons.
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
}

void MaravaneView::open() {
    setAppImage();
    show();
}

void MaravaneView::run() {
    open();
    // If the program has already closed the window during open, no loop is started and run returns
    // at once.
    if (!disposed_) {
        QEventLoop loop;
        // loop_ is a QPointer, so it reads null again once this local loop is destroyed. A
        // closeEvent after run has returned therefore never quits a dead loop.
        loop_ = &loop;
        loop.exec();
    }
    // Image resources are released once the loop has ended.
    appImages_.clear();
    inactiveImage_ = QPixmap();
}

// Releases the tray and stops model updates; the window itself remains until it is destroyed.
void MaravaneView::release() {
    if (systemTray_) {
        systemTray_->release();
    }
    model_.removeUpdateObserver(updateForwarder_.get());
}

void MaravaneView::asyncExec(std::function<void()> task) {
    uiTarget_->asyncExec([this, task = std::move(task)] {
        // Checked when the task runs, not when it is queued, so a task posted before disposal is
        // dropped. An empty function is also skipped.
        if (!disposed_ && task) {
            task();
        }
    });
}

bool MaravaneView::isDisposed() const {
    return disposed_;
}

bool MaravaneView::hasSystemTray() const {
    return systemTray_ != nullptr;
}

// Without a tray these do nothing, and the tray exists only after the first activation.
void MaravaneView::showWindow() {
    if (systemTray_) {
        systemTray_->showWindow();
    }
}

void MaravaneView::setSystemTrayActiveImage(bool active) {
    if (systemTray_) {
        systemTray_->setActiveImage(active);
    }
}

void MaravaneView::setMicroRestStatusEnabled(bool enabled) {
    microRestStatusSection_->setEnabled(enabled);
    // Repacked at once so that the fixed window size follows the section.
    packShell();
}

void MaravaneView::setPauseRestsEnabled(bool enabled) {
    toolBarItemGroup_->setPauseRestsItemEnabled(enabled);
    // The tool bar item and the menu action are set separately, and each gets the same state.
    actionManager_->getPauseRestsAction()->setEnabled(enabled);
}

void MaravaneView::setRestControlsEnabled(bool enabled) {
    restStatusSection_->setControlsEnabled(enabled);
    microRestStatusSection_->setControlsEnabled(enabled);
}

void MaravaneView::setRestStatusEnabled(bool enabled) {
    restStatusSection_->setEnabled(enabled);
    packShell();
    // Disabling the rest status also disables the tray's start and return entries.
    setSystemTrayRestControlsEnabled(enabled);
}

void MaravaneView::setResumeRestsEnabled(bool enabled) {
    toolBarItemGroup_->setResumeRestsItemEnabled(enabled);
    actionManager_->getResumeRestsAction()->setEnabled(enabled);
}

void MaravaneView::setSystemTrayMenuEnabled(bool enabled) {
    if (systemTray_) {
        systemTray_->setMenuEnabled(enabled);
    }
}

void MaravaneView::setSystemTrayRestControlsEnabled(bool enabled) {
    if (systemTray_) {
        // These index into the actions list given to the tray in createSystemTray: 1 is the start
        // action and 2 the return action.
        systemTray_->setMenuItemEnabled(SYSTEM_TRAY_START_ACTION_INDEX, enabled);
        systemTray_->setMenuItemEnabled(SYSTEM_TRAY_RETURN_ACTION_INDEX, enabled);
    }
}

void MaravaneView::openWarning(const std::string& name) {
    lib::ui::widget::MessageDialogHelper::openWarning(name);
}

void MaravaneView::runSetupWizard() {
    action::SetupWizardAction(model_).run();
}

void MaravaneView::closeAllWindows() {
    lib::ui::window::GlobalWindowManager::close();
}

std::unique_ptr<control::rest::RestViewInterface> MaravaneView::createRestView(
    control::rest::RestControllerInterface& controller,
    std::shared_ptr<model::rest::RestModelInterface> model) {
    return std::make_unique<rest::RestView>(controller, std::move(model), this);
}

void MaravaneView::createSystemTray() {
    // open normally makes the images already; otherwise they are made here, so that
    // appImages_.front() exists.
    if (appImages_.empty()) {
        setAppImage();
    }
    startRestAction_ = std::make_unique<action::StartRestAction>(controller_);
    returnRestAction_ = std::make_unique<action::ReturnRestAction>(controller_);
    // This order fixes the menu indexes used by setSystemTrayRestControlsEnabled: open, start,
    // return, exit.
    const std::vector<QAction*> actions = {actionManager_->getOpenAction(), startRestAction_.get(),
                                           returnRestAction_.get(),
                                           actionManager_->getExitAction()};
    // inactiveImage_ must already be set; shellFirstActivate loads it before calling here.
    systemTray_ = std::make_unique<lib::ui::systemtray::SystemTray>(
        this, windowTitle().toStdString(), appImages_.front(), inactiveImage_, false, actions,
        QSystemTrayIcon::isSystemTrayAvailable(), trayTimers_);
    setSystemTrayRestControlsEnabled(model_.getSettings().getRestsEnabled());
    systemTray_->keepActive();
}

void MaravaneView::shellFirstActivate() {
    LOG4CPLUS_DEBUG(logger(), "shellFirstActivate");
    // A window that was closed before its first activation gets no tray.
    if (disposed_) {
        return;
    }
    inactiveImage_ = createImageFromName(INACTIVE_IMAGE_NAME);
    createSystemTray();
    // The tray menu stays off until the controller has accepted the activation and the tray is
    // configured.
    systemTray_->setMenuEnabled(false);
    // If the controller declines, the tray keeps its menu disabled and is never made visible here.
    if (!controller_.viewActivated()) {
        return;
    }
    lib::ui::help::HelpContentManager::addControlHelpSelection(this, HELP_REFERENCE);
    // Starting minimised is honoured only when the tray is available; without it, the window opens
    // normally.
    if (model_.getStartMinimised() && systemTray_->getAvailable()) {
        LOG4CPLUS_DEBUG(logger(), "shellFirstActivate: start minimised");
        // Off first, so that minimising here does not count as the user's; the first paint
        // in the normal state switches it on again.
        systemTray_->setIconifyActive(false);
        systemTray_->hideWindow();
        setWindowState(windowState() | Qt::WindowMinimized);
    }
    setSystemTrayRestControlsEnabled(model_.getSettings().getRestsEnabled());
    systemTray_->setMenuEnabled(true);
    systemTray_->setVisible(true);
    packShell();
}

void MaravaneView::shellFirstPaint() {
    LOG4CPLUS_DEBUG(logger(), "shellFirstPaint isVisible[" << text(isVisible()) << "]");
}

void MaravaneView::shellPaint() {
    LOG4CPLUS_DEBUG(logger(), "shellPaint getMinimized[" << text(isMinimized()) << "]");
    // Each paint in the normal state switches the tray's minimise handling back on.
    if (!isMinimized() && systemTray_) {
        systemTray_->setIconifyActive(true);
    }
}

void MaravaneView::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        // The user's close box.
        event->ignore();
        // The event is ignored, so the window stays open; handleShellCloseEvent decides between
        // hiding to the tray and asking the controller to close.
        handleShellCloseEvent();
        return;
    }
    // Closed by the program: the window is disposed and run's event loop ends.
    disposed_ = true;
    event->accept();
    if (systemTray_) {
        systemTray_->setVisible(false);
    }
    // loop_ is null before run starts and after its loop is gone.
    if (loop_ != nullptr) {
        loop_->quit();
    }
}

void MaravaneView::handleShellCloseEvent() {
    LOG4CPLUS_DEBUG(logger(), "handleShellCloseEvent");
    if (systemTray_ && systemTray_->getAvailable() && model_.getSettings().getCloseToSysTray()) {
        // As a minimise: the tray hides the window when its minimise handling is on.
        if (systemTray_->getIconifyActive()) {
            systemTray_->hideWindow();
        }
        return;
    }
    // After this close event is over: closing the window from inside it would be ignored.
    QMetaObject::invokeMethod(
        this, [this] { controller_.close(); }, Qt::QueuedConnection);
}

void MaravaneView::internalPostUpdate() {
    // Reached through the forwarder from a model update; disposal may have happened after that
    // task was queued.
    if (disposed_) {
        LOG4CPLUS_DEBUG(logger(), "internalPostUpdate: shell disposed");
        return;
    }
    const auto& coordinator = model_.getCoordinator();
    updateStatusSection(*restStatusSection_, *coordinator.getRestDetails(),
                        *coordinator.getRestSettings());
    updateStatusSection(*microRestStatusSection_, *coordinator.getMicroRestDetails(),
                        *coordinator.getMicroRestSettings());
    updateSystemTray();
}

void MaravaneView::updateStatusSection(
    SchedulerStatusSection& section, const model::scheduler::SchedulerDetailsInterface& details,
    const model::scheduler::SchedulerSettingsInterface& settings) {
    TimeScale& usage = section.getUsageScale();
    // For example, 600 seconds used of a 3000-second usage time set the scale to 600 of 3000.
    usage.setTimeSeconds(details.getUsageSeconds());
    usage.setMaxSeconds(settings.getUsageTimeSeconds());
    // Without inactivity accounting, only usage is shown: the rested scale is hidden and its
    // values are left unchanged.
    if (!settings.getAccountForInactivity()) {
        section.setRestedVisible(false);
        return;
    }
    // A disabled scheduler keeps the rested scale's current visibility, but its values are still
    // updated.
    if (settings.getEnabled()) {
        section.setRestedVisible(true);
    }
    TimeScale& rested = section.getRestedTimeScale();
    rested.setTimeSeconds(details.getRestedSeconds());
    rested.setMaxSeconds(settings.getRestTimeSeconds());
}

void MaravaneView::updateSystemTray() {
    if (!systemTray_ || !systemTray_->getAvailable()) {
        return;
    }
    std::string tip;
    // A stopped monitor replaces the usage lines with a single not-running text.
    if (!model_.getMonitor().isRunning()) {
        tip = VisualDescManager::getText("MaravaneApplication.SystemTray.NotRunning");
    } else {
        const auto& coordinator = model_.getCoordinator();
        auto line = [](const char* name, int seconds) {
            // Each line fills the scheduler's message text with the usage duration as its only
            // argument.
            return lib::util::MessageHelper::formatMessage(VisualDescManager::getText(name),
                                                           {RestHelper::getDuration(seconds)});
        };
        // There is one line per enabled scheduler, joined by a newline; with both schedulers
        // disabled the tooltip is empty.
        if (coordinator.getRestSettings()->getEnabled()) {
            tip = line("MaravaneApplication.SystemTray.RestType.Rest",
                       coordinator.getRestDetails()->getUsageSeconds());
        }
        if (coordinator.getMicroRestSettings()->getEnabled()) {
            if (!tip.empty()) {
                tip += '\n';
            }
            tip += line("MaravaneApplication.SystemTray.RestType.MicroRest",
                        coordinator.getMicroRestDetails()->getUsageSeconds());
        }
    }
    systemTray_->setToolTipText(tip);
}

}  // namespace dunmerrow::maravane::view
