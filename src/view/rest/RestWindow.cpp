/*
 * Implements the modal rest dialog: a progress bar over the rest's seconds, a caption, a countdown
 * line and a status line, above a bar with Start, Close and, when the model allows, Cancel and
 * Delay buttons. exec calls create(), fixes the size, centres the window when the model asks,
 * raises it, and runs the modal loop. Button presses go to the controller, whose calls come back
 * as enable and text updates. Key presses are swallowed by an event filter on the window, the
 * button bar and each button, and a close request from the window system becomes a Close or Cancel
 * press.
 */
#include "view/rest/RestWindow.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "control/rest/RestControllerInterface.h"
#include "lib/ui/resource/VisualDescManager.h"
#include "lib/ui/widget/DialogLayoutHelper.h"
#include "lib/ui/widget/ShellHelper.h"
#include "lib/ui/widget/VisualDescWidgetFactory.h"
#include "lib/ui/window/GlobalWindowManager.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/MessageHelper.h"
#include "lib/win32/Win32Interface.h"
#include "model/rest/RestModelInterface.h"
#include "view/RestHelper.h"

namespace dunmerrow::maravane::view::rest {

namespace {

constexpr auto& logger = lib::util::cachedClassLogger<"com.dunmerrow.maravane.view.rest.RestView">;

using lib::ui::resource::VisualDescManager;
using lib::ui::widget::DialogLayoutHelper;
using lib::ui::widget::VisualDescWidgetFactory;

// Margin around and spacing between the rows of the countdown area.
constexpr int PROGRESS_AREA_MARGIN = 10;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

RestWindow::RestWindow(control::rest::RestControllerInterface& controller,
                       std::shared_ptr<model::rest::RestModelInterface> model,
                       std::shared_ptr<lib::win32::Win32Interface> winInterface, QWidget* parent)
    : VisualDescDialog(parent, model->getRestType().getName() + "Dialog"),
      controller_(controller),
      model_(std::move(model)),
      winInterface_(std::move(winInterface)),
      parentShell_(parent) {
    // Border and title bar only: no close box, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // ApplicationModal blocks input to every other window of the application while the rest is
    // shown.
    setWindowModality(Qt::ApplicationModal);
    addKeyIgnoreListener(this);
    lib::ui::window::GlobalWindowManager::add(this);
}

RestWindow::~RestWindow() = default;

QFont RestWindow::timerFont() {
    return QFont(QString::fromLatin1(TIMER_FONT_FAMILY), TIMER_FONT_POINTS, QFont::Normal);
}

int RestWindow::exec() {
    create();
    // Not resizable: fixed at the size its contents ask for when it opens.
    setFixedSize(sizeHint());
    if (model_->getCentreDialog()) {
        centre();
    }
    // With a screen saver running, the window opens without activating and the force-to-top is
    // skipped.
    const bool screenSaver = screenSaverRunning();
    setAttribute(Qt::WA_ShowWithoutActivating, screenSaver);
    if (winInterface_ && !screenSaver) {
        // Once shown, from the window's own event loop.
        QTimer::singleShot(0, this, [this] { forceToTop(); });
    }
    return VisualDescDialog::exec();
}

void RestWindow::closeWindow() {
    // Rejected is only the result code; done ends the modal loop whatever reject() does.
    done(QDialog::Rejected);
}

// Left empty, so nothing that reaches reject() closes the dialog; closeWindow calls done()
// directly instead.
void RestWindow::reject() {}

void RestWindow::restTimeUpdate() {
    // A countdown notification can arrive before the dialog area exists; until then nothing is
    // drawn.
    if (progressBar_ == nullptr) {
        return;
    }
    const int remaining = model_->getRestTimeSeconds();
    // The bar fills with elapsed time: a 300-second rest with 120 seconds left shows 180 of 300.
    // clamp holds a negative remainder at the maximum and a remainder above the range at 0.
    progressBar_->setValue(std::clamp(progressBar_->maximum() - remaining, progressBar_->minimum(),
                                      progressBar_->maximum()));
    // At zero or below the countdown line is cleared; its minimum height keeps its place.
    progressTime_->setText(remaining > 0 ? qText(RestHelper::getDuration(remaining)) : QString());
}

void RestWindow::restActiveUpdate() {
    if (!winInterface_) {
        return;
    }
    // The window is raised only while it is shown and no screen saver runs; otherwise only a debug
    // line is logged.
    if (isVisible() && !winInterface_->isScreenSaverRunning()) {
        LOG4CPLUS_DEBUG(logger(), "restActiveUpdate shell forced to top");
        forceToTop();
    } else {
        LOG4CPLUS_DEBUG(logger(), "restActiveUpdate shell == null");
    }
}

void RestWindow::showRestEnded() {
    if (statusMessage_ != nullptr) {
        statusMessage_->setText(qText(VisualDescManager::getText(descName(".RestComplete"))));
    }
}

void RestWindow::setCancelEnabled(bool enabled) {
    // Cancel and Delay exist only when the model allowed them, so the controller's calls for them
    // are otherwise ignored. The checks also cover calls made before the buttons exist.
    if (cancelButton_ != nullptr) {
        cancelButton_->setEnabled(enabled);
    }
}

void RestWindow::setCloseEnabled(bool enabled) {
    if (closeButton_ != nullptr) {
        closeButton_->setEnabled(enabled);
    }
}

void RestWindow::setDelayEnabled(bool enabled) {
    if (delayButton_ != nullptr) {
        delayButton_->setEnabled(enabled);
    }
}

void RestWindow::setStartEnabled(bool enabled) {
    if (startButton_ != nullptr) {
        startButton_->setEnabled(enabled);
    }
}

QWidget* RestWindow::createDialogArea(QWidget* parent) {
    auto* area = new QWidget(parent);
    QVBoxLayout* column = DialogLayoutHelper::createColumn(area);

    auto* progressArea = new QWidget(area);
    progressArea->setObjectName(QStringLiteral("progressArea"));
    QVBoxLayout* rows =
        DialogLayoutHelper::createColumn(progressArea, PROGRESS_AREA_MARGIN, PROGRESS_AREA_MARGIN);

    // Read once, so the bar's range is the rest's length at the time the dialog area is built.
    const int restSeconds = model_->getRestTimeSeconds();
    progressBar_ = new QProgressBar(progressArea);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setOrientation(Qt::Horizontal);
    progressBar_->setTextVisible(false);
    // A range of 0 to 0 would make the bar a busy indicator.
    progressBar_->setRange(0, std::max(restSeconds, 1));
    progressBar_->setValue(0);
    rows->addWidget(progressBar_);

    QLabel* caption =
        VisualDescWidgetFactory::createLabel(progressArea, descName(".ProgressLabel"));
    caption->setAlignment(Qt::AlignCenter);
    rows->addWidget(caption, 0, Qt::AlignHCenter);

    progressTime_ = new QLabel(qText(RestHelper::getDuration(restSeconds)), progressArea);
    progressTime_->setObjectName(QStringLiteral("progressTime"));
    statusMessage_ =
        new QLabel(qText(VisualDescManager::getText(descName(".RestReady"))), progressArea);
    statusMessage_->setObjectName(QStringLiteral("statusMessage"));
    for (QLabel* label : {progressTime_, statusMessage_}) {
        label->setAlignment(Qt::AlignCenter);
        label->setFont(timerFont());
        // An empty text keeps its line, so nothing below it moves.
        label->setMinimumHeight(label->fontMetrics().height());
        rows->addWidget(label, 0, Qt::AlignHCenter);
    }

    column->addWidget(progressArea, 1);
    column->addWidget(DialogLayoutHelper::createSeparator(area));
    return area;
}

void RestWindow::createButtonsForButtonBar(QDialogButtonBox* buttonBar) {
    addKeyIgnoreListener(buttonBar);
    // Start and Close are always made, while Cancel and Delay are made only when the model allows
    // them, so those two pointers can stay null.
    startButton_ = createRestButton(buttonBar, START_REST_ID, ".StartButton");
    if (model_->getCanCancelRests()) {
        cancelButton_ = createRestButton(buttonBar, CANCEL_REST_ID, ".CancelButton");
    }
    if (model_->getCanDelayRests()) {
        delayButton_ = createRestButton(buttonBar, DELAY_REST_ID, ".DelayButton");
        // The tooltip text is a pattern whose first argument is the delay length, formatted by
        // MessageHelper; a missing tooltip gives an empty pattern.
        const std::string pattern =
            VisualDescManager::getToolTipText(descName(".DelayButton")).value_or("");
        delayButton_->setToolTip(qText(lib::util::MessageHelper::formatMessage(
            pattern, {RestHelper::getDuration(model_->getDelayTimeSeconds())})));
    }
    closeButton_ = createRestButton(buttonBar, CLOSE_REST_ID, ".CloseButton");
    closeButton_->setToolTip(QString());
    // Close starts disabled and becomes usable only through setCloseEnabled.
    closeButton_->setEnabled(false);
}

void RestWindow::closeEvent(QCloseEvent* event) {
    // The event is accepted only if the window is hidden by the time it is checked, for instance
    // when the press has already led to closeWindow.
    if (isVisible()) {
        // Asked to close by the window system: give the rest its outcome as the buttons would.
        if (closeButton_ != nullptr && closeButton_->isEnabled()) {
            buttonPressed(CLOSE_REST_ID);
        } else if (cancelButton_ != nullptr && cancelButton_->isEnabled()) {
            buttonPressed(CANCEL_REST_ID);
        }
    }
    event->setAccepted(!isVisible());
}

bool RestWindow::eventFilter(QObject* watched, QEvent* event) {
    // A key press whose modifiers are anything other than exactly Alt is swallowed, so keys such
    // as Enter, Escape and Space cannot press buttons or close the window.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->modifiers() != Qt::AltModifier) {
        return true;
    }
    return VisualDescDialog::eventFilter(watched, event);
}

void RestWindow::buttonPressed(int id) {
    switch (id) {
        case START_REST_ID:
            // Start clears the ready message and disables itself until the controller enables it
            // again.
            statusMessage_->clear();
            startButton_->setEnabled(false);
            controller_.start();
            break;
        case CANCEL_REST_ID:
            controller_.cancel();
            break;
        case DELAY_REST_ID:
            controller_.delay();
            break;
        case CLOSE_REST_ID:
            controller_.close();
            break;
        default:
            break;
    }
}

QAbstractButton* RestWindow::createRestButton(QDialogButtonBox* buttonBar, int id,
                                              const std::string& suffix) {
    QAbstractButton* button = VisualDescWidgetFactory::createButton(
        buttonBar, VisualDescWidgetFactory::ButtonStyle::PUSH, descName(suffix));
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        // No button answers Enter.
        push->setAutoDefault(false);
        push->setDefault(false);
    }
    buttonBar->addButton(button, QDialogButtonBox::ActionRole);
    connect(button, &QAbstractButton::clicked, this, [this, id] { buttonPressed(id); });
    // Each button filters as well, because key presses go to the focused button first.
    addKeyIgnoreListener(button);
    return button;
}

void RestWindow::addKeyIgnoreListener(QObject* control) {
    control->installEventFilter(this);
}

bool RestWindow::screenSaverRunning() const {
    // False without a Win32 interface, so in that case the window opens activating.
    return winInterface_ && winInterface_->isScreenSaverRunning();
}

void RestWindow::forceToTop() {
    lib::ui::widget::ShellHelper::forceToTop(parentShell_, this, winInterface_.get());
}

void RestWindow::centre() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    // Centres within the available area, which leaves out for example a taskbar: a 1920x1040 area
    // at (0,0) and a 400x300 window give (760, 370).
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

std::string RestWindow::descName(const std::string& suffix) const {
    return getDialogName() + suffix;
}

}  // namespace dunmerrow::maravane::view::rest
