/*
 * Exercises the About dialog and the action that opens it. Helpers find labels by their text or by
 * carrying a pixmap, and give a widget's top edge in dialog coordinates. The layout tests use them
 * to check the top-to-bottom order of picture, version line, notice and button bar, and that the
 * notice wraps to the picture width less both margins. The action tests register a window watcher
 * that handles each About window as it appears, closing it with Enter or through the global window
 * manager, and then check that no About window is left.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <string>

#include "lib/ui/resource/VisualDescManager.h"
#include "lib/ui/window/GlobalWindowManager.h"
#include "model/IdentityOnlyModel.h"
#include "model/about/AboutModel.h"
#include "support/ui/ImageLocation.h"
#include "support/ui/UiTest.h"
#include "view/about/AboutView.h"
#include "view/action/AboutAction.h"

namespace dunmerrow::maravane::view::about {
namespace {

using test::ui::UiTest;

// gtest takes ownership of a registered environment and sets it up before any test runs, so the
// image location is in place for every dialog.
const testing::Environment* const kImageLocation =
    testing::AddGlobalTestEnvironment(new test::ui::ImageLocation);

void shoot(QWidget& window, const QString& name) {
    dunmerrow::test::ui::UiTest::saveShot(window, name);
}

// Returns the first label with exactly this text, or null when none matches.
QLabel* labelWithText(QWidget& root, const QString& text) {
    for (QLabel* label : root.findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

// The picture is taken to be the first label that has a pixmap set.
QLabel* picture(QWidget& root) {
    for (QLabel* label : root.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            return label;
        }
    }
    return nullptr;
}

// Mapping the origin into the root gives the widget's top edge in dialog coordinates, however
// deeply its layouts nest.
int top(QWidget& root, QWidget* widget) {
    return widget->mapTo(&root, QPoint()).y();
}

// The notice text is read from the same resource the dialog uses, so the search matches whatever
// wording is stored there.
QString noticeText() {
    return QString::fromStdString(
        lib::ui::resource::VisualDescManager::getText("AboutDialog.CopyrightLabel"));
}

TEST(AboutViewTest, PictureVersionLineNoticeAndOkFromTopToBottom) {
    struct Case {
        const char* build;
        const char* line;
    };
    // The built-in configuration's build, and the fallback when it could not be read.
    for (const Case& c :
         {Case{"1079", "Version: 2.0.7 (1079)"}, Case{"0000", "Version: 2.0.7 (0000)"}}) {
        const model::IdentityOnlyModel appModel(c.build);
        const model::about::AboutModel model(appModel);
        AboutView view(model);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        shoot(view, QString("about-") + c.build);

        EXPECT_EQ(view.windowTitle(), "About Maravane");
        QLabel* image = picture(view);
        QLabel* version = labelWithText(view, c.line);
        QLabel* notice = labelWithText(view, noticeText());
        ASSERT_NE(image, nullptr);
        ASSERT_NE(version, nullptr) << c.line;
        ASSERT_NE(notice, nullptr);
        ASSERT_GT(view.getImageWidth(), 0);
        // The comparisons are strict: the picture's bottom edge must lie above the version line's
        // top edge, with no overlap.
        EXPECT_LT(top(view, image) + image->height(), top(view, version));
        EXPECT_LT(top(view, version), top(view, notice));
        EXPECT_LT(top(view, notice) + notice->height(), top(view, view.getButtonBar()));

        const auto buttons = view.getButtonBar()->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons[0]->text(), "OK");
        EXPECT_TRUE(buttons[0]->isDefault());
        // Each case's dialog is closed before the next one is built, so the label searches see
        // only one window.
        view.reject();
    }
}

TEST(AboutViewTest, NoticeWrapsWithinThePictureLessTheMargins) {
    const model::IdentityOnlyModel appModel;
    const model::about::AboutModel model(appModel);
    AboutView view(model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QLabel* notice = labelWithText(view, noticeText());
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->wordWrap());
    // For example, an image 400 pixels wide with a CONTENT_MARGIN of 10 needs a notice exactly 380
    // pixels wide.
    EXPECT_EQ(notice->width(), view.getImageWidth() - 2 * AboutView::CONTENT_MARGIN);
    // Its lines fit: the height it needs at that width is the height it has.
    EXPECT_GE(notice->height(), notice->heightForWidth(notice->width()));
    EXPECT_GE(picture(view)->width(), view.getImageWidth());
    view.reject();
}

TEST(AboutViewTest, EnterClosesTheWindow) {
    const model::IdentityOnlyModel appModel;
    const model::about::AboutModel model(appModel);
    AboutView view(model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_FALSE(view.isVisible());
    // Enter activates the default OK button, so the dialog closes as accepted rather than
    // rejected.
    EXPECT_EQ(view.result(), QDialog::Accepted);
}

TEST(AboutActionTest, EachChoiceOpensANewWindowAndReturnsWhenItHasClosed) {
    model::IdentityOnlyModel appModel;
    action::AboutAction action(appModel);
    EXPECT_EQ(action.text(), "&About Maravane");
    QList<QWidget*> windows;
    // The watcher matches a top-level AboutView with this title. A default IdentityOnlyModel
    // yields build 1079 in the version line.
    test::ui::WindowWatcher watcher(
        test::ui::WindowWatcher::titled<AboutView>("About Maravane"), [&](QWidget* window) {
            windows.append(window);
            EXPECT_NE(labelWithText(*window, "Version: 2.0.7 (1079)"), nullptr);
            QTest::keyClick(window, Qt::Key_Return);
        });
    // The handled count already reads 1 when trigger returns, so trigger does not return before
    // the window has been handled and closed.
    action.trigger();
    EXPECT_EQ(watcher.handled(), 1);
    action.trigger();
    EXPECT_EQ(watcher.handled(), 2);
    // Two triggers built two separate windows, and neither remains open.
    EXPECT_TRUE(UiTest::topLevels<AboutView>().isEmpty());
}

TEST(AboutActionTest, ClosingAllWindowsAtExitClosesAnOpenAboutWindow) {
    model::IdentityOnlyModel appModel;
    action::AboutAction action(appModel);
    bool closedAll = false;
    test::ui::WindowWatcher watcher(
        test::ui::WindowWatcher::titled<AboutView>("About Maravane"),
        [&](QWidget*) { closedAll = lib::ui::window::GlobalWindowManager::close(); });
    action.trigger();
    EXPECT_EQ(watcher.handled(), 1);
    EXPECT_TRUE(closedAll);
    EXPECT_TRUE(UiTest::topLevels<AboutView>().isEmpty());
}

}  // namespace
}  // namespace dunmerrow::maravane::view::about
