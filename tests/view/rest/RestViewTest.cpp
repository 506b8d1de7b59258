/*
 * Tests RestView, the modal rest reminder, against a RestModel run by a simulated timer source and
 * a fake desktop. A FakeController records which button operations the window calls. SetUp
 * registers TopmostRecordingWin32 with Win32Factory and selects it through a system property, so
 * setWindowNameOnTop calls made through the factory's facade are recorded instead of reaching the
 * desktop. Each test builds a model and view with makeView and may install controlLikeTheProgram
 * so that operations act as the program's controller would. It then runs its checks inside
 * openWhile, whose body runs within open()'s modal loop. Several tests call the view's setters
 * from worker threads to check that they wait for the UI thread, and that they return at once, or
 * are released, once the window has closed.
 */
#include "view/rest/RestView.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "control/rest/RestControllerInterface.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/widget/UiThread.h"
#include "lib/ui/window/TitleArea.h"
#include "lib/util/SystemProperties.h"
#include "lib/win32/Win32Factory.h"
#include "model/FakeWin32.h"
#include "model/rest/RestModel.h"
#include "model/scheduler/RestType.h"
#include "support/Gate.h"
#include "support/SimulatedTimerSource.h"
#include "support/ui/UiTest.h"
#include "view/rest/RestWindow.h"

namespace dunmerrow::maravane::view::rest {
namespace {

using namespace std::chrono_literals;
using model::rest::RestModel;
using model::scheduler::RestType;
using test::FakeDesktop;
using test::FakeWin32;
using test::ui::UiTest;

// Records the button operations; each may also act as the real controller would.
class FakeController final : public control::rest::RestControllerInterface {
public:
    void cancel() override { record("cancel"); }
    void close() override { record("close"); }
    void delay() override { record("delay"); }
    void start() override { record("start"); }

    // Returns a copy taken under the lock, since operations may be recorded on another thread
    // while a test reads.
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

    // Also clears onCall, so a handler installed for an earlier case cannot act on a view built
    // later.
    void reset() {
        std::lock_guard lock(mutex_);
        calls_.clear();
        onCall = nullptr;
    }

    std::function<void(const std::string&)> onCall;

private:
    // The lock is released before onCall runs, so the handler may call calls() or trigger further
    // operations without deadlocking on the non-recursive mutex.
    void record(const std::string& call) {
        {
            std::lock_guard lock(mutex_);
            calls_.push_back(call);
        }
        if (onCall) {
            onCall(call);
        }
    }

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

// The fake desktop's facade, recording the titles of the windows put on top.
class TopmostRecordingWin32 final : public lib::win32::Win32Interface {
public:
    static constexpr const char* CLASS_NAME = "com.dunmerrow.test.TopmostRecordingWin32";

    // Shared between the fixture and every instance the factory creates, with a mutex because
    // calls may come from other threads.
    struct Record {
        std::mutex mutex;
        std::vector<std::string> titles;
    };

    TopmostRecordingWin32(std::shared_ptr<FakeDesktop> desktop, std::shared_ptr<Record> record)
        : inner_(std::move(desktop)), record_(std::move(record)) {}

    std::int32_t getHwndByName(const std::string& title) override {
        return inner_.getHwndByName(title);
    }
    std::int64_t getLastInputTime() override { return inner_.getLastInputTime(); }
    std::string getOsVersion() override { return inner_.getOsVersion(); }
    bool isScreenSaverRunning() override { return inner_.isScreenSaverRunning(); }
    std::int32_t makeApplicationSingleton(const std::string& name) override {
        return inner_.makeApplicationSingleton(name);
    }
    void setWindowAlwaysOnTop(std::int32_t window) override { inner_.setWindowAlwaysOnTop(window); }
    // Only records the title; the call never reaches the wrapped FakeWin32.
    void setWindowNameOnTop(const std::string& title) override {
        std::lock_guard lock(record_->mutex);
        record_->titles.push_back(title);
    }

private:
    FakeWin32 inner_;
    std::shared_ptr<Record> record_;
};

struct Rest {
    // Refers to the RestType constants such as RestType::REST; centre defaults to false, so
    // five-value initializers leave the window uncentred.
    const RestType& type;
    int restSeconds;
    int delaySeconds;
    bool canCancel;
    bool canDelay;
    bool centre = false;
};

class RestViewTest : public testing::Test {
protected:
    void SetUp() override {
        lib::ui::resource::ImageManager::setDefaultLocation("com.dunmerrow.maravane.model");
        // The factory lambda copies the two shared pointers, so every instance it creates shares
        // the fixture's desktop and record.
        lib::win32::Win32Factory::registerImplementation(
            TopmostRecordingWin32::CLASS_NAME, [desktop = desktop_, record = topmost_] {
                return std::make_unique<TopmostRecordingWin32>(desktop, record);
            });
        lib::util::SystemProperties::setProperty(lib::win32::Win32Factory::PROPERTY_KEY,
                                                 TopmostRecordingWin32::CLASS_NAME);
        // Drops any class resolved earlier, so the property just set takes effect.
        lib::win32::Win32Factory::forgetResolvedClass();
    }

    void TearDown() override {
        // The view goes before the model it was built on; then the property is cleared and the
        // resolved class is dropped, so later tests do not get the recording facade.
        view_.reset();
        model_.reset();
        lib::util::SystemProperties::clearProperty(lib::win32::Win32Factory::PROPERTY_KEY);
        lib::win32::Win32Factory::forgetResolvedClass();
    }

    void makeView(const Rest& rest, QWidget* parent = nullptr) {
        // The model gets a plain FakeWin32 on the same desktop, so input and screen saver state
        // set on desktop_ reach it. When a loop calls this again, the old model stays alive
        // through the old view until that view is replaced.
        model_ = std::make_shared<RestModel>(rest.type, rest.restSeconds, rest.delaySeconds,
                                             rest.canCancel, rest.canDelay, rest.centre,
                                             std::make_shared<FakeWin32>(desktop_), timers_);
        view_ = std::make_unique<RestView>(controller_, model_, parent);
    }

    // Acts as the real controller does for each button.
    void controlLikeTheProgram() {
        // The handler runs on the thread that called the operation; here every button click
        // happens on the UI thread.
        controller_.onCall = [this](const std::string& call) {
            if (call == "start") {
                view_->setStartEnabled(false);
                model_->startCurrentRest();
            } else if (call == "cancel" || call == "delay") {
                view_->close();
            } else if (call == "close") {
                view_->close();
            }
        };
    }

    // Opens the window and runs body in its modal loop once it is shown; closes it afterwards
    // unless body did. Returns when open() has returned.
    void openWhile(const std::function<void(RestWindow&)>& body) {
        bool ran = false;
        // Queued before open() starts its modal loop, so the body runs inside that loop once
        // events are processed.
        QTimer::singleShot(0, [&] {
            ran = true;
            RestWindow* window = shownWindow();
            if (window == nullptr) {
                ADD_FAILURE() << "the rest window is not shown";
            } else {
                body(*window);
            }
            // Closing here lets open() return even when the body did not close the window or
            // stopped early on a failed assertion.
            view_->close();
        });
        view_->open();
        // ran is false only if open() returned without ever running the queued body.
        EXPECT_TRUE(ran);
    }

    static RestWindow* shownWindow() {
        const QList<RestWindow*> windows = UiTest::topLevels<RestWindow>();
        // Null unless exactly one RestWindow is a top-level widget.
        return windows.size() == 1 ? windows.front() : nullptr;
    }

    static QString text(RestWindow& window, const char* name) {
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
        // The "<missing>" text makes an absent label fail the comparison instead of dereferencing
        // null.
        return label != nullptr ? label->text() : QStringLiteral("<missing>");
    }
    static QProgressBar* bar(RestWindow& window) {
        return window.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    }
    static QAbstractButton* button(RestWindow& window, const char* text) {
        return UiTest::findButton(&window, QString::fromLatin1(text));
    }

    // Runs on the UI thread every piece of work already queued for it.
    static void flushUiQueue() {
        bool flushed = false;
        // The flag is set by work posted behind everything already queued, so once it is true that
        // earlier work has run.
        lib::ui::widget::UiThread::asyncExec([&] { flushed = true; });
        UiTest::waitUntil([&] { return flushed; });
    }

    std::vector<std::string> topmostTitles() {
        std::lock_guard lock(topmost_->mutex);
        return topmost_->titles;
    }

    static void shot(RestWindow& window, const char* name) {
        dunmerrow::test::ui::UiTest::saveShot(window, QLatin1String(name));
    }

    // view_ is declared last and so destroyed first, before the model and before the controller,
    // desktop and timers it uses.
    std::shared_ptr<FakeDesktop> desktop_ = std::make_shared<FakeDesktop>();
    std::shared_ptr<TopmostRecordingWin32::Record> topmost_ =
        std::make_shared<TopmostRecordingWin32::Record>();
    std::shared_ptr<test::SimulatedTimerSource> timers_ =
        std::make_shared<test::SimulatedTimerSource>();
    FakeController controller_;
    std::shared_ptr<RestModel> model_;
    std::unique_ptr<RestView> view_;
};

TEST_F(RestViewTest, ShowsTheKindOfPauseAndOffersOnlyThePermittedButtons) {
    const struct {
        Rest rest;
        const char* caption;
        const char* message;
        const char* progressLabel;
        const char* time;
        const char* ready;
        const char* startTip;
        const char* delayTip;  // null: no Delay button
        const char* shot;
    } cases[] = {
        {{RestType::REST, 600, 300, true, true},
         "Rest Break Reminder",
         "Time to take a rest break from your computer",
         "Time left for this rest break:",
         "10 minutes",
         "Click Start to begin your rest break",
         "Start taking this rest break",
         "Delay taking this rest break for 5 minutes",
         "rest-break-ready"},
        {{RestType::REST, 3605, 300, false, false},
         "Rest Break Reminder",
         "Time to take a rest break from your computer",
         "Time left for this rest break:",
         "1 hour 5 seconds",
         "Click Start to begin your rest break",
         "Start taking this rest break",
         nullptr,
         nullptr},
        {{RestType::MICRO_REST, 30, 120, true, true},
         "Microrest Reminder",
         "Time to take a microrest from your computer",
         "Time left for this microrest:",
         "30 seconds",
         "Click Start to begin your microrest",
         "Start taking this microrest",
         "Delay taking this microrest for 2 minutes",
         "microrest-ready"},
        {{RestType::MICRO_REST, 30, 120, true, false},
         "Microrest Reminder",
         "Time to take a microrest from your computer",
         "Time left for this microrest:",
         "30 seconds",
         "Click Start to begin your microrest",
         "Start taking this microrest",
         nullptr,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption + std::string(" cancel ") + (c.rest.canCancel ? "yes" : "no") +
                     " delay " + (c.rest.canDelay ? "yes" : "no"));
        makeView(c.rest);
        openWhile([&](RestWindow& window) {
            EXPECT_EQ(window.windowTitle(), c.caption);
            EXPECT_EQ(window.getTitleArea()->message(), c.message);
            EXPECT_FALSE(window.getTitleArea()->titleImage().isNull());
            EXPECT_TRUE(window.isModal());
            // The window offers no close button in its title bar.
            EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);

            // The labels are awaited before the caption search, which would otherwise find
            // nothing.
            EXPECT_TRUE(
                UiTest::waitUntil([&] { return !window.findChildren<QLabel*>().isEmpty(); }));
            bool captionFound = false;
            for (QLabel* label : window.findChildren<QLabel*>()) {
                captionFound |= label->text() == c.progressLabel;
            }
            EXPECT_TRUE(captionFound);
            EXPECT_EQ(text(window, "progressTime"), c.time);
            EXPECT_EQ(text(window, "statusMessage"), c.ready);
            ASSERT_NE(bar(window), nullptr);
            EXPECT_EQ(bar(window)->minimum(), 0);
            // The bar's range is the rest length in seconds and it starts empty.
            EXPECT_EQ(bar(window)->maximum(), c.rest.restSeconds);
            EXPECT_EQ(bar(window)->value(), 0);

            QAbstractButton* start = button(window, "Start");
            QAbstractButton* close = button(window, "Close");
            ASSERT_NE(start, nullptr);
            ASSERT_NE(close, nullptr);
            EXPECT_EQ(start->text(), "&Start");
            EXPECT_TRUE(start->isEnabled());
            EXPECT_EQ(start->toolTip(), c.startTip);
            EXPECT_EQ(close->text(), "Clos&e");
            // Close stays disabled until the rest has ended.
            EXPECT_FALSE(close->isEnabled());
            EXPECT_TRUE(close->toolTip().isEmpty());

            QAbstractButton* cancel = button(window, "Cancel");
            // A Cancel button exists only when the rest can be cancelled.
            EXPECT_EQ(cancel != nullptr, c.rest.canCancel);
            if (cancel != nullptr) {
                EXPECT_TRUE(cancel->isEnabled());
                EXPECT_EQ(cancel->toolTip().contains(QStringLiteral("Cancel taking this")), true);
            }
            QAbstractButton* delay = button(window, "Delay");
            EXPECT_EQ(delay != nullptr, c.delayTip != nullptr);
            if (delay != nullptr && c.delayTip != nullptr) {
                EXPECT_TRUE(delay->isEnabled());
                EXPECT_EQ(delay->toolTip(), c.delayTip);
            }
            for (QPushButton* push : window.findChildren<QPushButton*>()) {
                // No push button is default or auto-default, so Return or Enter cannot press one.
                EXPECT_FALSE(push->isDefault() || push->autoDefault())
                    << push->text().toStdString();
            }
            if (c.shot != nullptr) {
                UiTest::waitUntil([&] { return window.isActiveWindow(); }, 2000);
                shot(window, c.shot);
            }
        });
        // Opening and closing the window alone calls no controller operation.
        EXPECT_TRUE(controller_.calls().empty());
    }
}

TEST_F(RestViewTest, StartDisablesItselfClearsTheStatusAndTheCountdownFollowsTheSeconds) {
    makeView({RestType::REST, 600, 300, true, true});
    controlLikeTheProgram();
    openWhile([&](RestWindow& window) {
        QAbstractButton* start = button(window, "Start");
        ASSERT_NE(start, nullptr);
        start->click();
        EXPECT_EQ(controller_.calls(), std::vector<std::string>{"start"});
        // Start is disabled by the controller handler's setStartEnabled(false).
        EXPECT_FALSE(start->isEnabled());
        EXPECT_EQ(text(window, "statusMessage"), "");

        const struct {
            std::int64_t advanceMillis;
            int value;
            const char* time;
        } steps[] = {
            {0, 1, "9 minutes 59 seconds"},
            {1000, 2, "9 minutes 58 seconds"},
            {58000, 60, "9 minutes"},
            {480000, 540, "1 minute"},
            {59000, 599, "1 second"},
            {1000, 600, ""},
            {5000, 600, ""},
        };
        for (const auto& step : steps) {
            timers_->advance(step.advanceMillis);
            EXPECT_EQ(bar(window)->value(), step.value) << step.time;
            EXPECT_EQ(text(window, "progressTime"), step.time);
            if (step.value == 60) {
                shot(window, "rest-break-counting");
            }
        }
        // As the controller does at the end.
        view_->setCancelEnabled(false);
        view_->setDelayEnabled(false);
        view_->setCloseEnabled(true);
        view_->showRestEnded();
        EXPECT_EQ(text(window, "statusMessage"), "Rest Break Complete");
        shot(window, "rest-break-ended");
        EXPECT_EQ(controller_.calls(), std::vector<std::string>{"start"});
    });
}

TEST_F(RestViewTest, AMicrorestCountdownStartsOverOnInput) {
    makeView({RestType::MICRO_REST, 30, 120, true, true});
    controlLikeTheProgram();
    openWhile([&](RestWindow& window) {
        button(window, "Start")->click();
        timers_->advance(10000);
        // Start counts one second and 10000 ms ten more, so the bar shows 11 and 30 - 11 = 19
        // seconds are left.
        EXPECT_EQ(text(window, "progressTime"), "19 seconds");
        EXPECT_EQ(bar(window)->value(), 11);
        // Input during a microrest restarts the count, so after the next second the bar is back at
        // 0 and the full 30 seconds are shown.
        desktop_->input();
        timers_->advance(1000);
        EXPECT_EQ(text(window, "progressTime"), "30 seconds");
        EXPECT_EQ(bar(window)->value(), 0);
    });
}

TEST_F(RestViewTest, EachButtonCallsItsControllerOperation) {
    const struct {
        const char* button;
        const char* call;
        bool ended;  // Close is offered only once the rest has ended
    } cases[] = {
        {"Start", "start", false},
        {"Cancel", "cancel", false},
        {"Delay", "delay", false},
        {"Close", "close", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        controller_.reset();
        makeView({RestType::REST, 600, 300, true, true});
        controlLikeTheProgram();
        bool stillShownAfterClick = true;
        openWhile([&](RestWindow& window) {
            if (c.ended) {
                // Close is enabled only after a rest has ended, so this case enables it before the
                // click.
                view_->setCloseEnabled(true);
            }
            QAbstractButton* pressed = button(window, c.button);
            ASSERT_NE(pressed, nullptr);
            pressed->click();
            // Read right after the click; the handler's close has already taken effect by then.
            stillShownAfterClick = window.isVisible();
        });
        EXPECT_EQ(controller_.calls(), std::vector<std::string>{c.call});
        // Start leaves the window open; the others close it through the controller.
        EXPECT_EQ(stillShownAfterClick, std::string(c.call) == "start");
    }
}

TEST_F(RestViewTest, KeysWithoutAltPressNothingWhileAltWithTheMnemonicDoes) {
    makeView({RestType::REST, 600, 300, true, true});
    openWhile([&](RestWindow& window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QAbstractButton* start = button(window, "Start");
        start->setFocus();
        // Each key goes both to the focused Start button and to the window, covering the keys that
        // usually press buttons and each button's mnemonic letter without Alt.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                                  Qt::Key_S, Qt::Key_C, Qt::Key_D}) {
            QTest::keyClick(start, key);
            QTest::keyClick(&window, key);
        }
        // Control or an extra Shift with S must not trigger the mnemonic either.
        QTest::keyClick(start, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(start, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(start->isEnabled());
        EXPECT_TRUE(controller_.calls().empty());

        // Only Alt with the S of "&Start" presses Start.
        QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(UiTest::waitUntil([&] { return !controller_.calls().empty(); }));
        EXPECT_EQ(controller_.calls(), std::vector<std::string>{"start"});
    });
}

TEST_F(RestViewTest, SettersFromAnotherThreadWaitForTheWindowAndApply) {
    makeView({RestType::REST, 600, 300, true, true});
    controlLikeTheProgram();
    openWhile([&](RestWindow& window) {
        button(window, "Start")->click();
        std::atomic<bool> returned{false};
        // The worker's calls return only after the UI thread has taken their queued work, which
        // can happen only once it runs events again during waitUntil.
        std::thread worker([&] {
            timers_->advance(1000);  // two countdown steps, each waiting for the window
            view_->setCancelEnabled(false);
            view_->setDelayEnabled(false);
            view_->setCloseEnabled(true);
            view_->showRestEnded();
            returned = true;
        });
        // The UI thread is busy: the worker cannot get past its first step.
        std::this_thread::sleep_for(200ms);
        EXPECT_FALSE(returned);
        EXPECT_TRUE(UiTest::waitUntil([&] { return returned.load(); }));
        worker.join();

        // After Start (value 1), one more second brings the bar to 2, leaving "9 minutes 58
        // seconds".
        EXPECT_EQ(text(window, "progressTime"), "9 minutes 58 seconds");
        EXPECT_EQ(bar(window)->value(), 2);
        EXPECT_FALSE(button(window, "Cancel")->isEnabled());
        EXPECT_FALSE(button(window, "Delay")->isEnabled());
        EXPECT_TRUE(button(window, "Close")->isEnabled());
        EXPECT_EQ(text(window, "statusMessage"), "Rest Break Complete");
    });

    // The window has gone: every call returns at once and reaches nothing.
    EXPECT_TRUE(UiTest::topLevels<RestWindow>().isEmpty());
    test::Gate done;
    // After the window has closed, every setter, a further timer advance and close return without
    // blocking, and none of them reaches the controller.
    std::thread late([&] {
        timers_->advance(3000);
        view_->setCancelEnabled(true);
        view_->setDelayEnabled(true);
        view_->setCloseEnabled(false);
        view_->setStartEnabled(true);
        view_->showRestEnded();
        view_->close();
        done.open();
    });
    EXPECT_TRUE(done.wait());
    late.join();
    view_->setStartEnabled(true);
    // open() on a closed view returns at once instead of showing a new window.
    view_->open();  // already closed: returns at once
    EXPECT_EQ(controller_.calls(), std::vector<std::string>{"start"});
}

TEST_F(RestViewTest, ASetterWaitingWhenTheWindowClosesIsReleased) {
    makeView({RestType::REST, 600, 300, true, true});
    test::Gate returned;
    std::thread worker;
    openWhile([&](RestWindow&) {
        // The setter is called while the UI thread is inside the body and may be waiting when
        // openWhile closes the window; it must be released either way.
        worker = std::thread([&] {
            view_->showRestEnded();
            returned.open();
        });
        std::this_thread::sleep_for(100ms);  // most likely queued by now; either way is fine
    });
    EXPECT_TRUE(returned.wait());
    worker.join();
}

TEST_F(RestViewTest, ActivityBringsTheWindowForwardExceptWhileTheScreenSaverRuns) {
    const struct { bool screenSaverAtOpen; } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenSaverAtOpen ? "screen saver at open" : "no screen saver at open");
        // topmost_ is shared by both cases, so it is emptied per case.
        topmost_->titles.clear();
        desktop_->screenSaverRunning = c.screenSaverAtOpen;
        makeView({RestType::REST, 600, 300, true, true});
        openWhile([&](RestWindow&) {
            // Runs the top-placement work queued when the window opened before the titles are
            // read.
            flushUiQueue();
            const std::vector<std::string> atOpen =
                c.screenSaverAtOpen ? std::vector<std::string>{}
                                    : std::vector<std::string>{"Rest Break Reminder"};
            EXPECT_EQ(topmostTitles(), atOpen);

            // With no input, five seconds bring nothing forward.
            timers_->advance(5000);  // no input
            flushUiQueue();
            EXPECT_EQ(topmostTitles(), atOpen);

            // Input while the screen saver runs still brings nothing forward.
            desktop_->screenSaverRunning = true;
            desktop_->input();
            timers_->advance(5000);
            flushUiQueue();
            EXPECT_EQ(topmostTitles(), atOpen);

            // Input with no screen saver adds exactly one more title.
            desktop_->screenSaverRunning = false;
            desktop_->input();
            timers_->advance(5000);
            flushUiQueue();
            std::vector<std::string> raised = atOpen;
            raised.push_back("Rest Break Reminder");
            EXPECT_EQ(topmostTitles(), raised);
        });
        // After the window has closed, activity reaches nothing.
        const std::size_t before = topmostTitles().size();
        desktop_->input();
        timers_->advance(5000);
        flushUiQueue();
        EXPECT_EQ(topmostTitles().size(), before);
    }
}

TEST_F(RestViewTest, CentresOnThePrimaryScreenOnlyWhenTheModelSaysSo) {
    QWidget parent;
    parent.setWindowTitle(QStringLiteral("Maravane"));
    // A parent away from the screen centre, so centring on the screen and centring over the parent
    // give different positions.
    parent.setGeometry(40, 60, 700, 500);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    for (const bool centre : {true, false}) {
        SCOPED_TRACE(centre ? "centred" : "not centred");
        makeView({RestType::REST, 600, 300, true, true, centre}, &parent);
        openWhile([&](RestWindow& window) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            // The centre of the primary screen's available area, with integer division, as the
            // window would be placed when centred.
            const QPoint centred(area.x() + (area.width() - window.width()) / 2,
                                 area.y() + (area.height() - window.height()) / 2);
            if (centre) {
                EXPECT_EQ(window.pos(), centred);
            } else {
                EXPECT_NE(window.pos(), centred);
                // The dialog's own placement: over the middle of its parent.
                const QPoint offset = window.geometry().center() - parent.geometry().center();
                // Within 60 pixels of the parent's centre, counting both axes together.
                EXPECT_LE(offset.manhattanLength(), 60) << offset.x() << "," << offset.y();
            }
        });
    }
}

TEST_F(RestViewTest, ACloseRequestFromTheWindowSystemGivesTheRestAnOutcome) {
    const struct {
        bool canCancel;
        bool ended;
        std::vector<std::string> calls;
        bool closes;
    } cases[] = {
        {true, false, {"cancel"}, true},
        {false, false, {}, false},
        {false, true, {"close"}, true},
        {true, true, {"close"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("cancel ") + (c.canCancel ? "yes" : "no") + " ended " +
                     (c.ended ? "yes" : "no"));
        controller_.reset();
        makeView({RestType::REST, 600, 300, c.canCancel, false});
        controlLikeTheProgram();
        openWhile([&](RestWindow& window) {
            if (c.ended) {
                view_->setCancelEnabled(false);
                view_->setCloseEnabled(true);
            }
            // QWidget::close reports whether the window accepted the request; a refused window is
            // closed afterwards by openWhile without any operation.
            EXPECT_EQ(window.close(), c.closes);
            EXPECT_EQ(window.isVisible(), !c.closes);
        });
        EXPECT_EQ(controller_.calls(), c.calls);
    }
}

TEST_F(RestViewTest, AViewDroppedUnopenedOnAnotherThreadDeletesItsWindowOnTheUiThread) {
    makeView({RestType::MICRO_REST, 30, 120, true, true});
    QPointer<RestWindow> window;
    // The window already exists as a top-level widget once the view is built, before any open().
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* rest = qobject_cast<RestWindow*>(widget)) {
            window = rest;
        }
    }
    ASSERT_FALSE(window.isNull());
    std::thread dropper([&] { view_.reset(); });
    dropper.join();
    // Still alive right after the other thread's reset; deletion happens later on the UI thread,
    // which waitUntil below lets run.
    EXPECT_FALSE(window.isNull());  // not deleted by the other thread
    EXPECT_TRUE(UiTest::waitUntil([&] { return window.isNull(); }));
}

}  // namespace
}  // namespace dunmerrow::maravane::view::rest
