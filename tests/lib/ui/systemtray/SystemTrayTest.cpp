/*
 * Exercises SystemTray against a real main window and the desktop's system tray: argument checks,
 * the icon's tooltip, picture and menu, click handling that hides and shows the window, hiding on
 * minimise, picture switching through the UI thread queue, and a refresh timer. The fixture builds
 * four CountingAction objects and shows and activates a QMainWindow in SetUp; makeTray hands both
 * to a TestTray that only exposes keepActive. Clicks are simulated by emitting the tray item's
 * activated signal. Many checks compare exact DEBUG or WARN lines from LogCapture, so the log text
 * is part of the tested behaviour.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "lib/ui/action/VisualDescAction.h"
#include "lib/ui/systemtray/SystemTray.h"
#include "lib/util/NullPointerError.h"
#include "support/MemoryAppender.h"
#include "support/ui/ActionSupport.h"
#include "support/ui/UiTest.h"

namespace dunmerrow::lib::ui::systemtray {
namespace {

using test::LogCapture;
using test::ui::UiTest;

using test::ui::CountingAction;

// Lets a test run the refresh at a short period.
class TestTray : public SystemTray {
public:
    using SystemTray::keepActive;
    using SystemTray::SystemTray;
};

// Solid 16x16 pixmaps let iconColour tell the red and blue pictures apart by sampling the centre
// pixel, e.g. pixel (8, 8) of a red-filled icon reads as Qt::red.
QPixmap filled(Qt::GlobalColor colour) {
    QPixmap image(16, 16);
    image.fill(colour);
    return image;
}

QColor iconColour(const QSystemTrayIcon* item) {
    return item->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
}

class SystemTrayTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name :
             {"OpenAction", "StartRestAction", "ReturnRestAction", "ExitAction"}) {
            actions.push_back(std::make_unique<CountingAction>(name));
        }
        window.setCentralWidget(new QLabel("main window"));
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        // Later visibility and activation checks assume the window starts shown and focused, so
        // setup fails if it never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    std::vector<QAction*> actionList() const {
        std::vector<QAction*> list;
        for (const auto& action : actions) {
            list.push_back(action.get());
        }
        return list;
    }

    // Passing trayAvailable as false forces the no-tray path even on a desktop that has a tray.
    std::unique_ptr<TestTray> makeTray(bool trayAvailable = true) {
        return std::make_unique<TestTray>(&window, "Rest Break in 20 minutes", filled(Qt::red),
                                          filled(Qt::blue), false, actionList(), trayAvailable);
    }

    void click(SystemTray& tray, QSystemTrayIcon::ActivationReason reason) {
        // Emitting activated directly runs the tray's handler with the chosen reason, without a
        // real pointer click on the icon.
        emit tray.getTrayItem()->activated(reason);
    }

    std::vector<std::unique_ptr<CountingAction>> actions;
    QMainWindow window;
};

// Fails early with a hint when the display has no tray, since the fixture tests that pass true for
// trayAvailable expect a working icon.
TEST_F(SystemTrayTest, TheDesktopOffersATray) {
    ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable())
        << "no system tray on the display (trayer not running?)";
}

TEST_F(SystemTrayTest, ConstructionChecksItsArguments) {
    struct Case {
        const char* message;
        QMainWindow* parent;
        QPixmap image;
        std::vector<QAction*> actions;
    };
    // Each case breaks exactly one argument: a null parent, an empty pixmap, or a null pointer
    // inside the action list; the message names that argument.
    const std::vector<Case> cases = {
        {"parent", nullptr, filled(Qt::red), actionList()},
        {"image", &window, QPixmap(), actionList()},
        {"actions", &window, filled(Qt::red), {actions[0].get(), nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            SystemTray tray(c.parent, "tip", c.image, QPixmap(), false, c.actions, true);
            ADD_FAILURE() << "no error";
        } catch (const util::NullPointerError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(SystemTrayTest, TheIconCarriesTooltipPictureAndAMenuOfTheActions) {
    LogCapture log;
    auto tray = makeTray();
    EXPECT_TRUE(tray->getAvailable());
    // Construction logs the active tray and then a setVisible call with false, which matches the
    // icon staying hidden until setVisible(true) below.
    EXPECT_EQ(log.messages("DEBUG"),
              (std::vector<std::string>{"System tray active.", "setVisible: visible[false]"}));
    QSystemTrayIcon* item = tray->getTrayItem();
    EXPECT_FALSE(item->isVisible());
    tray->setVisible(true);
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->toolTip(), "Rest Break in 20 minutes");
    EXPECT_EQ(iconColour(item), QColor(Qt::red));

    QStringList texts;
    for (QAction* entry : tray->getMenu()->actions()) {
        texts << entry->text();
    }
    // Menu entries follow the order of the action list, and the first entry becomes the menu's
    // default action.
    EXPECT_EQ(texts, (QStringList{"Open Maravane", "Start a new rest break",
                                  "Return from a rest break", actions[3]->text()}));
    ASSERT_NE(tray->getMenu()->defaultAction(), nullptr);
    EXPECT_EQ(tray->getMenu()->defaultAction()->text(), "Open Maravane");

    // Choosing an item runs its action, also while the action itself is disabled.
    actions[2]->setEnabled(false);
    // Triggering the menu entry at index 2 must run actions[2] and leave actions[0] untouched, so
    // entries are tied to actions by position.
    tray->getMenu()->actions()[2]->trigger();
    EXPECT_EQ(actions[2]->runs, 1);
    EXPECT_EQ(actions[0]->runs, 0);
}

TEST_F(SystemTrayTest, ClicksToggleTheWindowOnlyWithTheMenuEnabled) {
    auto tray = makeTray();
    // Before setMenuEnabled(true) both reasons are ignored: the window stays shown and no menu
    // opens.
    click(*tray, QSystemTrayIcon::Trigger);
    click(*tray, QSystemTrayIcon::Context);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(tray->getMenu()->isVisible());

    tray->setMenuEnabled(true);
    LogCapture log;
    // With the menu enabled each Trigger toggles: the first hides the shown window, the second
    // shows it again unminimised and active, and each logs the visibility it found before acting.
    click(*tray, QSystemTrayIcon::Trigger);
    EXPECT_FALSE(window.isVisible());
    click(*tray, QSystemTrayIcon::Trigger);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(log.messages("DEBUG"),
              (std::vector<std::string>{"isWindowVisible - true", "hideWindow",
                                        "isWindowVisible - false", "showWindow"}));

    // The Context menu appears asynchronously, hence the wait; hiding it afterwards keeps an open
    // popup from reaching later tests.
    click(*tray, QSystemTrayIcon::Context);
    EXPECT_TRUE(UiTest::waitUntil([&] { return tray->getMenu()->isVisible(); }));
    tray->getMenu()->hide();
}

TEST_F(SystemTrayTest, MenuItemsAreEnabledByIndexAndOutOfRangeIsIgnored) {
    auto tray = makeTray();
    auto states = [&] {
        std::vector<bool> enabled;
        for (QAction* entry : tray->getMenu()->actions()) {
            enabled.push_back(entry->isEnabled());
        }
        return enabled;
    };
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true}));
    // Index 4 is one past the last of the four entries and -1 is negative; both calls are ignored,
    // so only entry 1 changes.
    tray->setMenuItemEnabled(1, false);
    tray->setMenuItemEnabled(4, false);
    tray->setMenuItemEnabled(-1, false);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, true, true}));
    tray->setMenuItemEnabled(1, true);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(SystemTrayTest, MinimisingHidesTheWindowWhenSwitchedOn) {
    auto tray = makeTray();
    tray->setMenuEnabled(true);
    EXPECT_FALSE(tray->getIconifyActive());
    // Hiding on minimise is off by default and must be switched on explicitly.
    tray->setIconifyActive(true);
    LogCapture log;
    window.showMinimized();
    // The minimise is handled through the event loop, so the test waits for the window to
    // disappear, then checks that the first debug line reports the iconify event with
    // iconifyActive[true].
    ASSERT_TRUE(UiTest::waitUntil([&] { return !window.isVisible(); }));
    const auto lines = log.messages("DEBUG");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("handleEvent Iconify event[", 0), 0u) << lines.front();
    EXPECT_NE(lines.front().find("] iconifyActive[true]"), std::string::npos) << lines.front();

    // A click brings it back, restored.
    click(*tray, QSystemTrayIcon::Trigger);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
}

// With the switch off the iconify event is still logged, but the window stays visible and
// minimised.
TEST_F(SystemTrayTest, MinimisingKeepsTheWindowWhenSwitchedOff) {
    auto tray = makeTray();
    tray->setMenuEnabled(true);
    LogCapture log;
    window.showMinimized();
    ASSERT_TRUE(UiTest::waitUntil([&] { return !log.messages("DEBUG").empty(); }));
    EXPECT_NE(log.messages("DEBUG").front().find("] iconifyActive[false]"), std::string::npos);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMinimized());
}

TEST_F(SystemTrayTest, ThePictureSwitchesOnceTheUiThreadWorksThroughItsQueue) {
    auto tray = makeTray();
    QSystemTrayIcon* item = tray->getTrayItem();
    // setActiveImage queues the change for the UI thread, so the picture is still red right after
    // the call and turns blue only once the queue is worked through.
    tray->setActiveImage(false);
    EXPECT_EQ(iconColour(item), QColor(Qt::red));
    ASSERT_TRUE(UiTest::waitUntil([&] { return iconColour(item) == QColor(Qt::blue); }));
    tray->setActiveImage(true);
    ASSERT_TRUE(UiTest::waitUntil([&] { return iconColour(item) == QColor(Qt::red); }));
}

// A second keepActive while the timer runs keeps the same timer name; after release the name is
// cleared, and a new keepActive gives a different name.
TEST_F(SystemTrayTest, TheRefreshTimerStartsOnceAndAgainAfterRelease) {
    auto tray = makeTray();
    EXPECT_EQ(tray->getRefreshTimerName(), std::nullopt);
    tray->keepActive();
    const auto first = tray->getRefreshTimerName();
    ASSERT_TRUE(first.has_value());
    tray->keepActive();
    EXPECT_EQ(tray->getRefreshTimerName(), first);
    tray->release();
    EXPECT_EQ(tray->getRefreshTimerName(), std::nullopt);
    tray->keepActive();
    ASSERT_TRUE(tray->getRefreshTimerName().has_value());
    EXPECT_NE(tray->getRefreshTimerName(), first);
    tray->release();
}

TEST_F(SystemTrayTest, TheRefreshSetsTheCurrentPictureAgain) {
    auto tray = makeTray();
    QSystemTrayIcon* item = tray->getTrayItem();
    tray->setActiveImage(false);
    ASSERT_TRUE(UiTest::waitUntil([&] { return iconColour(item) == QColor(Qt::blue); }));
    // Setting a green icon directly on the item stands for an outside change; with the short
    // period of 20 the refresh must put the stored blue picture back.
    item->setIcon(QIcon(filled(Qt::green)));
    tray->keepActive(20);
    EXPECT_TRUE(UiTest::waitUntil([&] { return iconColour(item) == QColor(Qt::blue); }));
    tray->release();
}

// Without a tray a single WARN is logged and the item and menu are null. Icon calls log nothing at
// DEBUG and keepActive starts no timer. setVisible, hideWindow and showWindow still log, and the
// iconify flag is still stored.
TEST_F(SystemTrayTest, WithoutATrayTheWindowOperationsStillWork) {
    LogCapture log;
    auto tray = makeTray(false);
    EXPECT_FALSE(tray->getAvailable());
    EXPECT_EQ(tray->getTrayItem(), nullptr);
    EXPECT_EQ(tray->getMenu(), nullptr);
    EXPECT_EQ(log.messages("WARN"), std::vector<std::string>{"System tray inactive."});

    log.reset();
    tray->setVisible(true);
    tray->setToolTipText("tip");
    tray->setMenuItemEnabled(0, false);
    tray->setActiveImage(false);
    tray->keepActive();
    EXPECT_EQ(tray->getRefreshTimerName(), std::nullopt);
    tray->setIconifyActive(true);
    EXPECT_TRUE(tray->getIconifyActive());
    tray->hideWindow();
    EXPECT_FALSE(window.isVisible());
    tray->showWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(log.messages("DEBUG"),
              (std::vector<std::string>{"setVisible: visible[true]", "hideWindow", "showWindow"}));
    // No minimise handling without a tray.
    window.showMinimized();
    // processEvents gives any minimise handling a chance to run; the window must still be visible
    // afterwards because nothing hides it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
}

// Run by ctest on a display of its own without trayer (run-without-tray.sh sets the variable).
TEST(SystemTrayWithoutTrayer, TheDesktopWithoutATrayGivesTheNoTrayPath) {
    // The environment variable gates this test to a display known to lack a tray; elsewhere it is
    // skipped rather than failed.
    if (std::getenv("MARAVANE_EXPECT_NO_TRAY") == nullptr) {
        GTEST_SKIP() << "runs only on the display without a system tray";
    }
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    QMainWindow window;
    window.show();
    LogCapture log;
    // trayAvailable is left at its default here, so the no-tray path must come from the desktop's
    // own answer rather than a forced flag.
    SystemTray tray(&window, "Rest Break in 20 minutes", filled(Qt::red), filled(Qt::blue), true,
                    {});
    EXPECT_FALSE(tray.getAvailable());
    EXPECT_EQ(tray.getTrayItem(), nullptr);
    EXPECT_EQ(tray.getMenu(), nullptr);
    EXPECT_EQ(log.messages("WARN"), std::vector<std::string>{"System tray inactive."});
    tray.hideWindow();
    EXPECT_FALSE(window.isVisible());
    tray.showWindow();
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace dunmerrow::lib::ui::systemtray
