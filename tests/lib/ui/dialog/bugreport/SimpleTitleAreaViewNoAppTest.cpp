/*
 * Checks that opening a SimpleTitleAreaView when no Qt application exists creates one for the
 * length of open() and removes it once open() returns. It does this twice in a row. The view's
 * content hook records whether an application existed and queues a click on the dialog's button so
 * the blocking open() can end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>

#include "lib/ui/dialog/bugreport/SimpleTitleAreaView.h"

namespace dunmerrow::lib::ui::dialog::bugreport {
namespace {

// Presses its OK button as soon as its loop runs.
class SelfClosingView : public SimpleTitleAreaView {
public:
    SelfClosingView()
        : SimpleTitleAreaView(nullptr, "Early problem", "/image/dialog/chat_75.png", "Title",
                              "/image/dialog/chat_75.png") {}

    // Runs inside open(). The zero-delay timer fires only once the dialog's event loop processes
    // events, so the visibility check and the click happen while the shell is shown.
    QWidget* createDialogArea(QWidget* parent) override {
        appDuringOpen = QCoreApplication::instance() != nullptr;
        QTimer::singleShot(0, parent, [this] {
            shown = getShell() != nullptr && getShell()->isVisible();
            getShell()->findChild<QPushButton*>()->click();
        });
        return new QLabel("content", parent);
    }

    bool appDuringOpen = false;
    bool shown = false;
};

TEST(SimpleTitleAreaViewNoAppTest, OpenMakesTheApplicationItNeedsAndEndsItAfterwards) {
    const char* display = std::getenv("DISPLAY");
    // Without an X display no window can be shown, so the test is skipped instead of failing.
    if (display == nullptr || *display == '\0') {
        GTEST_SKIP() << "no X display";
    }
    // The rest of the test only means something if no application existed beforehand.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    SelfClosingView view;
    view.open();
    EXPECT_TRUE(view.appDuringOpen);
    EXPECT_TRUE(view.shown);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);

    // A second report (a later start-up problem) works the same way.
    SelfClosingView again;
    // A second open() after the application was removed shows that removal does not stop a new one
    // from being created.
    again.open();
    EXPECT_TRUE(again.shown);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

}  // namespace
}  // namespace dunmerrow::lib::ui::dialog::bugreport
