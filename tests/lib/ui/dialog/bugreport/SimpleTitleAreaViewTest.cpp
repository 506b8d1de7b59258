/*
 * Tests SimpleTitleAreaView through a small subclass. They cover closing before opening, ending
 * open() by the base OK button or the close box, button widths and parenting, and work posted from
 * other threads while the dialog runs. Each test that opens the view first sets up a UiScript
 * step. The step waits until the dialog titled TITLE is shown, records what it sees, and then
 * clicks or closes the dialog so that the blocking open() returns. Results are checked only after
 * open() has returned.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "lib/ui/dialog/bugreport/SimpleTitleAreaView.h"
#include "lib/ui/widget/UiThread.h"
#include "support/ui/UiTest.h"

namespace dunmerrow::lib::ui::dialog::bugreport {
namespace {

using test::ui::UiScript;
using test::ui::UiTest;
using widget::UiThread;

// Window title that shownDialog() uses to find the dialog among the top-level windows.
const QString TITLE = QStringLiteral("Plain View");

// A view with a label as its content and, when given, buttons of its own.
class PlainView : public SimpleTitleAreaView {
public:
    // An empty label list keeps the base class's buttons. Otherwise createButtonsForButtonBar
    // makes one button per label.
    explicit PlainView(QStringList labels = {}, QWidget* parent = nullptr)
        : SimpleTitleAreaView(parent, TITLE, "/image/dialog/chat_75.png", "The title strip",
                              "/image/dialog/chat_75.png"),
          labels_(std::move(labels)) {}

    QWidget* createDialogArea(QWidget* parent) override {
        return new QLabel(QStringLiteral("content"), parent);
    }
    void createButtonsForButtonBar(QWidget* parent) override {
        if (labels_.isEmpty()) {
            SimpleTitleAreaView::createButtonsForButtonBar(parent);
            return;
        }
        for (int i = 0; i < labels_.size(); ++i) {
            // The button's id is its position, so "Cancel" at index 2 reports id 2 to
            // buttonPressed. Only the first button gets true as the last argument.
            createButton(parent, i, labels_[i], i == 0);
        }
    }
    // Records each id before the base handling runs, so tests can tell which button ended the
    // dialog.
    void buttonPressed(int buttonId) override {
        pressed.push_back(buttonId);
        SimpleTitleAreaView::buttonPressed(buttonId);
    }

    std::vector<int> pressed;

private:
    QStringList labels_;
};

QDialog* shownDialog() {
    const auto found = UiTest::topLevels<QDialog>(TITLE);
    // Returns null both when no such dialog is shown and when more than one is. A leftover window
    // from an earlier case would therefore keep the wait condition false.
    return found.size() == 1 ? found.front() : nullptr;
}

TEST(SimpleTitleAreaViewTest, CloseBeforeOpenDoesNothing) {
    PlainView view;
    // Closing a view that was never opened leaves its shell null.
    view.close();
    EXPECT_EQ(view.getShell(), nullptr);
}

TEST(SimpleTitleAreaViewTest, TheBaseOkButtonOrTheCloseBoxEndsOpen) {
    // Runs the same checks twice: once ending the dialog with its OK button, once by closing the
    // window directly.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "OK button");
        PlainView view;
        QStringList buttons;
        bool modal = false;
        UiScript script;
        script.then([] { return shownDialog() != nullptr; },
                    [&] {
                        QDialog* dialog = shownDialog();
                        modal = dialog->windowModality() == Qt::ApplicationModal;
                        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                            buttons << button->text();
                        }
                        if (closeBox) {
                            dialog->close();
                        } else {
                            UiTest::clickLater(dialog, "OK");
                        }
                    });
        view.open();
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(buttons, QStringList{"OK"});
        EXPECT_TRUE(modal);
        // Closing through the close box must not reach buttonPressed, so only the OK path records
        // id 0.
        EXPECT_EQ(view.pressed, closeBox ? std::vector<int>{} : std::vector<int>{0});
        EXPECT_EQ(view.getShell(), nullptr);
        EXPECT_EQ(shownDialog(), nullptr);
    }
}

// The three labels differ in length. The long one must give a button over 80 pixels, and the other
// two must match its width.
TEST(SimpleTitleAreaViewTest, ButtonsAreAtLeast80PixelsAndAllAsWideAsTheWidest) {
    QWidget parent;
    PlainView view({"A", "A rather long label for a button", "Cancel"}, &parent);
    std::vector<int> widths;
    QString titleText;
    bool iconShown = false;
    QWidget* dialogParent = nullptr;
    UiScript script;
    script.then([] { return shownDialog() != nullptr; },
                [&] {
                    QDialog* dialog = shownDialog();
                    dialogParent = dialog->parentWidget();
                    for (const char* label : {"A", "A rather long label for a button", "Cancel"}) {
                        widths.push_back(UiTest::findButton(dialog, label)->width());
                    }
                    for (QLabel* label : dialog->findChildren<QLabel*>()) {
                        if (label->text() == "The title strip") {
                            titleText = label->text();
                        }
                        // Set if any label in the dialog shows a picture, whichever label that is.
                        iconShown = iconShown || !label->pixmap().isNull();
                    }
                    UiTest::clickLater(dialog, "Cancel");
                });
    view.open();
    ASSERT_TRUE(script.finished());
    // The dialog's parent is the widget given to the view's constructor.
    EXPECT_EQ(dialogParent, &parent);
    EXPECT_EQ(titleText, "The title strip");
    EXPECT_TRUE(iconShown);
    EXPECT_EQ(view.pressed, std::vector<int>{2});
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_GT(widths[1], 80);
    EXPECT_EQ(widths[0], widths[1]);
    EXPECT_EQ(widths[2], widths[1]);
}

TEST(SimpleTitleAreaViewTest, WorkPostedByOtherThreadsRunsWhileTheDialogIsOpen) {
    PlainView view;
    std::atomic<bool> ranInDialog{false};
    std::thread worker;
    UiScript script;
    script.then([] { return shownDialog() != nullptr; },
                [&] {
                    worker = std::thread([&] {
                        // Runs on the UI thread while the dialog's loop is running, so it sees the
                        // dialog as shown. The worker's asyncExec click is the only thing that
                        // ends this dialog.
                        UiThread::syncExec([&] { ranInDialog = shownDialog() != nullptr; });
                        UiThread::asyncExec([] { UiTest::clickLater(shownDialog(), "OK"); });
                    });
                });
    view.open();  // only the worker's posted work closes it
    // Joined only after open() returns, since the worker's posted click is what lets open()
    // return.
    worker.join();
    EXPECT_TRUE(ranInDialog);
}

}  // namespace
}  // namespace dunmerrow::lib::ui::dialog::bugreport
