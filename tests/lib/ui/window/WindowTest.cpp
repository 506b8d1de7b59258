/*
 * Checks the window layer: the first-activation and paint hooks of ExtApplicationWindow, the list
 * of windows kept by GlobalWindowManager with its ordered close, and dialogs built from a named
 * entry with their title area, image, buttons and F1 help. RecordingWindow and CountingWindow
 * observe the hooks, and Closable records close requests and can refuse them. The fixture sets the
 * ImageManager default location before each test. The manager's list is shared by the whole
 * process, so its tests assert it starts empty and leave it empty.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>

#include <string>
#include <vector>

#include "lib/ui/help/HelpTestSupport.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/window/ExtApplicationWindow.h"
#include "lib/ui/window/GlobalWindowManager.h"
#include "lib/ui/window/TitleArea.h"
#include "lib/ui/window/VisualDescDialog.h"
#include "lib/ui/window/VisualDescImageDialog.h"
#include "lib/util/NullPointerError.h"
#include "support/ui/UiTest.h"

namespace dunmerrow::lib::ui::window {
namespace {

using test::ui::UiTest;

// Counts each hook and notes whether any hook ran while its own paintEvent was still running.
class RecordingWindow : public ExtApplicationWindow {
public:
    int firstActivations = 0;
    int firstPaints = 0;
    int paints = 0;
    int paintEvents = 0;
    // Set when a paint hook runs while painting_ is true, that is, from inside paintEvent.
    bool hookRanInsidePaint = false;

protected:
    void shellFirstActivate() override { ++firstActivations; }
    void shellFirstPaint() override {
        hookRanInsidePaint |= painting_;
        ++firstPaints;
    }
    void shellPaint() override {
        hookRanInsidePaint |= painting_;
        ++paints;
    }
    void paintEvent(QPaintEvent* event) override {
        painting_ = true;
        ++paintEvents;
        // painting_ is true only while the base paintEvent runs, so a hook called directly from it
        // would be caught.
        ExtApplicationWindow::paintEvent(event);
        painting_ = false;
    }

private:
    bool painting_ = false;
};

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        resource::ImageManager::setDefaultLocation("com.dunmerrow.maravane.model");
    }
};

TEST_F(WindowTest, FirstActivationRunsOnceAcrossHideAndShow) {
    RecordingWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.firstActivations, 1);

    window.hide();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Hiding and showing again is not a first activation, so the count stays at one.
    EXPECT_EQ(window.firstActivations, 1);
}

TEST_F(WindowTest, PaintHooksRunAfterEachPaintEventNeverInsideIt) {
    RecordingWindow window;
    window.resize(200, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Waits for the first posted hook, so the repaints below start from a window that has already
    // been painted.
    ASSERT_TRUE(UiTest::waitUntil([&] { return window.paints >= 1; }));
    for (int i = 0; i < 3; ++i) {
        // repaint paints at once, and each paint event posts one hook to run later.
        window.repaint();
    }
    const int paintEvents = window.paintEvents;
    // One posted hook per paint event.
    ASSERT_TRUE(UiTest::waitUntil([&] { return window.paints == paintEvents; }))
        << window.paints << " hooks for " << paintEvents << " paint events";
    // The initial paint plus three repaints gives at least four paint events.
    EXPECT_GE(paintEvents, 4);
    // shellFirstPaint ran once in all, while shellPaint matched every paint event, the first one
    // included.
    EXPECT_EQ(window.firstPaints, 1);
    EXPECT_FALSE(window.hookRanInsidePaint);
}

// Counts its hooks in a counter that outlives it.
class CountingWindow : public ExtApplicationWindow {
public:
    // The counter is held by reference, so it must outlive the window; the test reads it after the
    // delete.
    explicit CountingWindow(int& hooks) : hooks_(hooks) {}

protected:
    void shellFirstActivate() override {}
    void shellFirstPaint() override { ++hooks_; }
    void shellPaint() override { ++hooks_; }

private:
    int& hooks_;
};

TEST_F(WindowTest, PostedHooksOfAWindowThatIsGoneDoNotRun) {
    int hooks = 0;
    auto* window = new CountingWindow(hooks);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Two hooks means the first paint's hooks have run, so the count taken next is stable.
    ASSERT_TRUE(UiTest::waitUntil([&] { return hooks >= 2; }));
    const int before = hooks;
    window->repaint();
    delete window;  // its hooks are still queued
    // Two rounds give any posted hook the chance to run; none may reach the deleted window's
    // counter.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(hooks, before);
}

// A window that refuses to close while `refuse` is set and records the close requests.
class Closable : public QWidget {
public:
    // Holds a reference to the shared request list, which must outlive every Closable.
    Closable(int id, std::vector<int>& requests) : id_(id), requests_(requests) {}
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        requests_.push_back(id_);
        // Accepting the event closes the window; ignoring it keeps the window visible and makes
        // the manager stop.
        event->setAccepted(!refuse);
    }

private:
    int id_;
    std::vector<int>& requests_;
};

TEST_F(WindowTest, TheWindowManagerClosesInOrderAndStopsAtARefusal) {
    ASSERT_EQ(GlobalWindowManager::size(), 0);
    std::vector<int> requests;
    Closable first(1, requests), second(2, requests), third(3, requests);
    for (Closable* window : {&first, &second, &third}) {
        window->show();
        GlobalWindowManager::add(window);
    }
    GlobalWindowManager::add(&first);  // once only
    GlobalWindowManager::add(nullptr);
    // Adding first again and adding null both leave three entries.
    ASSERT_EQ(GlobalWindowManager::size(), 3);

    second.refuse = true;
    // Windows are asked in the order they were added: 1 closes, 2 refuses, 3 is never asked, and
    // close returns false.
    EXPECT_FALSE(GlobalWindowManager::close());
    EXPECT_EQ(requests, (std::vector<int>{1, 2}));
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
    EXPECT_TRUE(third.isVisible());
    // Only the closed window left the list; the refusing window and the window never asked stay in
    // it.
    EXPECT_EQ(GlobalWindowManager::size(), 2);

    second.refuse = false;
    EXPECT_TRUE(GlobalWindowManager::close());
    // The second round starts at 2, because 1 is already gone, and both remaining windows close,
    // so close returns true.
    EXPECT_EQ(requests, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_FALSE(second.isVisible());
    EXPECT_FALSE(third.isVisible());
    EXPECT_EQ(GlobalWindowManager::size(), 0);
}

TEST_F(WindowTest, AWindowThatIsDestroyedLeavesTheList) {
    ASSERT_EQ(GlobalWindowManager::size(), 0);
    {
        QWidget window;
        GlobalWindowManager::add(&window);
        EXPECT_EQ(GlobalWindowManager::size(), 1);
    }
    // Destroying the widget removes it from the list without a close request, and close on an
    // empty list returns true.
    EXPECT_EQ(GlobalWindowManager::size(), 0);
    EXPECT_TRUE(GlobalWindowManager::close());
}

TEST_F(WindowTest, DialogCaptionMessageAndImageComeFromItsEntry) {
    VisualDescDialog dialog(nullptr, "UpdatesDialog");
    // The title area exists only after create.
    EXPECT_EQ(dialog.getTitleArea(), nullptr);
    dialog.create();
    EXPECT_EQ(dialog.getDialogName(), "UpdatesDialog");
    EXPECT_EQ(dialog.windowTitle(), "Update Check");
    ASSERT_NE(dialog.getTitleArea(), nullptr);
    EXPECT_EQ(dialog.getTitleArea()->message(), "Latest updates for Maravane");
    // Equal cache keys show the dialog uses the same pixmap that ImageManager returns for that
    // path.
    EXPECT_EQ(dialog.getTitleArea()->titleImage().cacheKey(),
              resource::ImageManager::getImage("/image/dialog/circle_blue_75.png").cacheKey());
    // The title text stays empty; the entry supplies the window caption and the message instead.
    EXPECT_TRUE(dialog.getTitleArea()->title().isEmpty());
    EXPECT_NE(UiTest::findButton(&dialog, "OK"), nullptr);
    EXPECT_NE(UiTest::findButton(&dialog, "Cancel"), nullptr);
}

// A title-area dialog whose message the test sets.
class MessageDialog : public VisualDescDialog {
public:
    using VisualDescDialog::setMessage;
    using VisualDescDialog::VisualDescDialog;
};

TEST_F(WindowTest, ATitleAreaDialogOpensWideEnoughForItsMessage) {
    const QString message = QStringLiteral(
        "A newer version of Maravane is ready to download from the web site. Install it when "
        "your work allows; your settings are kept.");
    MessageDialog dialog(nullptr, "UpdatesDialog");
    dialog.create();
    dialog.setMessage(message);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    EXPECT_GE(dialog.width(), 450);
    QLabel* label = nullptr;
    for (QLabel* candidate : dialog.findChildren<QLabel*>()) {
        label = candidate->text() == message ? candidate : label;
    }
    ASSERT_NE(label, nullptr);
    // The lines the label breaks the message into at the width it was given; all of them show.
    const QRect text = label->contentsRect().adjusted(label->indent(), 0, 0, 0);
    const QFontMetrics metrics = label->fontMetrics();
    // The line count is the wrapped height divided by the line spacing; for example, 48 pixels at
    // 16 per line gives 3.
    const int lines =
        metrics.boundingRect(text, Qt::TextWordWrap, message).height() / metrics.lineSpacing();
    EXPECT_LE(lines, 3) << "label width " << label->width();
    // The label is at least as tall as its height for its width, so no wrapped line is cut off.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
}

TEST_F(WindowTest, DialogsNeedAnImageInTheirEntry) {
    VisualDescDialog dialog(nullptr, "OkLabel");
    VisualDescImageDialog imageDialog(nullptr, "OkLabel");
    for (const auto& make : {std::function<void()>([&] { dialog.create(); }),
                             std::function<void()>([&] { imageDialog.create(); })}) {
        try {
            make();
            ADD_FAILURE() << "no error";
        } catch (const util::NullPointerError& error) {
            // Both kinds of dialog fail in create with the name of the missing image argument,
            // because the entry has no image.
            EXPECT_STREQ(error.what(), "fileName");
        }
    }
}

TEST_F(WindowTest, F1OnADialogOpensHelpAtTheDialogsName) {
    test::ui::HelpContents contents;
    test::ui::RecordingHelpWindow help;
    VisualDescDialog dialog(nullptr, "UpdatesDialog");
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // F1 pressed on a child button still reaches the dialog's help, with the dialog name as the
    // anchor.
    QTest::keyClick(UiTest::findButton(&dialog, "OK"), Qt::Key_F1);
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].anchor, "UpdatesDialog");
    EXPECT_EQ(help.requests[0].documentFileName, "updates.html");
    // Opening help leaves the dialog open.
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(WindowTest, ImageDialogShowsItsPictureAndReportsItsSize) {
    VisualDescImageDialog dialog(nullptr, "AboutDialog");
    // Before create no image is loaded, so both sizes read zero.
    EXPECT_EQ(dialog.getImageWidth(), 0);
    EXPECT_EQ(dialog.getImageHeight(), 0);
    dialog.create();
    const QPixmap image = resource::ImageManager::getImage("/image/dialog/maravaneabout.gif");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(dialog.windowTitle(), "About Maravane");
    EXPECT_EQ(dialog.getImageWidth(), image.width());
    EXPECT_EQ(dialog.getImageHeight(), image.height());
}

}  // namespace
}  // namespace dunmerrow::lib::ui::window
