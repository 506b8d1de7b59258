/*
 * Drives the bug-report dialogs through real widgets, with the tracker address pointed at a
 * LocalHttpServer set in SetUp. Each test queues steps on a UiScript. A step waits until its
 * condition holds (a dialog titled PROBLEM, CONTENTS or RESPONSE opening or closing) and then acts
 * on the widgets. The blocking call, either BugReportHelper::reportBug or the BugReportController
 * constructor, shows the dialogs while the script plays. After it returns, script.finished()
 * confirms that every step ran. Values seen inside the steps are stored in locals and checked once
 * the dialogs have closed. A separate test checks the controller's email-address pattern.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWindow>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lib/ui/dialog/bugreport/BugReportController.h"
#include "lib/ui/dialog/bugreport/BugReportHelper.h"
#include "lib/ui/dialog/bugreport/BugReportModel.h"
#include "lib/ui/dialog/bugreport/BugReportStaticContent.h"
#include "lib/util/IllegalStateError.h"
#include "support/LocalHttpServer.h"
#include "support/MemoryAppender.h"
#include "support/ui/UiTest.h"

namespace dunmerrow::lib::ui::dialog::bugreport {
namespace {

using test::LocalHttpServer;
using test::ui::UiScript;
using test::ui::UiTest;

// The path that requests are posted to; tests compare each request's target with it.
const char* const TRACKER_PATH = "/scoutsubmit/scoutsubmit.php";

// Dialogs are found by these titles.
const QString PROBLEM = QStringLiteral("Maravane Problem");
const QString CONTENTS = QStringLiteral("Maravane Problem Contents");
const QString RESPONSE = QStringLiteral("Maravane Problem Response");
// This is the warning box's title; its body text is checked separately.
const QString WARNING = QStringLiteral("Invalid email adress");

// Returns null when no top-level dialog has this title, or when more than one does.
QDialog* window(const QString& title) {
    const auto found = UiTest::topLevels<QDialog>(title);
    return found.size() == 1 ? found.front() : nullptr;
}

QMessageBox* warningBox() {
    const auto found = UiTest::topLevels<QMessageBox>(WARNING);
    return found.size() == 1 ? found.front() : nullptr;
}

QString boxText(const QString& title) {
    // There is no null check on the window: callers use this only after a script condition has
    // seen it open.
    QPlainTextEdit* box = window(title)->findChild<QPlainTextEdit*>();
    return box != nullptr ? box->toPlainText() : QStringLiteral("<no text box>");
}

// The text as a text box shows it: CR LF line ends become plain line breaks.
std::string asShown(std::string text) {
    // Erases the CR of each CR LF. The search resumes at the same position because the LF has
    // moved there. For example, "a\r\nb\r\n" becomes "a\nb\n", while a lone CR is kept.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
    return text;
}

// The message label is the one whose rich text holds the "click here" link.
QLabel* messageLabel(QDialog* dialog) {
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text().contains("click here")) {
            return label;
        }
    }
    return nullptr;
}

// Where the middle of the link text is drawn in the label, in the label's coordinates: its
// rich text laid out with its font at the width of its contents.
QPoint linkPosition(QLabel* label, const QString& linkText) {
    // Lays out the label's rich text again in a separate document. A zero margin and the label's
    // contents width make the lines wrap where the label wraps them.
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setHtml(label->text());
    document.setTextWidth(label->contentsRect().width());
    const QTextCursor found = document.find(linkText);
    if (found.isNull()) {
        ADD_FAILURE() << "no " << linkText.toStdString();
        return {};
    }
    // The middle character of the match; for example, a selection from 100 to 110 gives 105.
    const int middle = (found.selectionStart() + found.selectionEnd()) / 2;
    const QTextBlock block = document.findBlock(middle);
    // Lays the block out, then finds the line.
    const QPointF blockTop = document.documentLayout()->blockBoundingRect(block).topLeft();
    // lineForTextPosition takes a position inside the block, so the block's start is subtracted.
    const QTextLine line = block.layout()->lineForTextPosition(middle - block.position());
    if (!line.isValid()) {
        ADD_FAILURE() << "no line at " << middle;
        return {};
    }
    // The x value is where the cursor sits at the middle character. The y value is the vertical
    // centre of its line, shifted by the block's top edge.
    const QPointF at =
        blockTop + QPointF(line.cursorToX(middle - block.position()), line.y() + line.height() / 2);
    // Adds the contents rectangle's offset so the point is in the label's own coordinates rather
    // than its contents area.
    return label->contentsRect().topLeft() + at.toPoint();
}

class BugReportDialogTest : public testing::Test {
protected:
    // The server answers 200 with a CR LF body, which the response box is expected to show with LF
    // line ends.
    void SetUp() override {
        // As at start-up, with the tracker's address on the local server.
        BugReportStaticContent::initialise("Maravane", "Maravane Problem Report",
                                           server.url(TRACKER_PATH), "Maravane", "Maravane");
        server.respond(200, "Report received\r\nCase 17");
    }

    LocalHttpServer server;
    // The error being reported; its type and message appear in the logged report.
    util::IllegalStateError error{"test problem"};
};

// Pairs each address with whether the pattern accepts it. "me@@x.y" passing shows that a doubled
// at sign is accepted.
TEST(BugReportControllerTest, EmailAddressPattern) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"me@example.com", true},
        {"Me.Name@Example.com", true},     // capitals before the last dot are free
        {" me @ example . org x", false},  // the dot is followed by a blank
        {" me @ example .org x", true},    // blanks around are free
        {"me@host.Com.uk", true},          // one dot followed by a lower-case letter is enough
        {"me@example.COM", false},         // every dot after the at sign before a capital
        {"me@example.123", false},         // ... or a digit
        {"me@example.", false},            // ... or nothing
        {"@example.com", false},           // nothing before the at sign
        {"me@.com", false},                // the dot directly after the at sign
        {"me@x.c", true},
        {"meexample.com", false},
        {"me@@x.y", true},
    };
    for (const auto& [address, valid] : cases) {
        EXPECT_EQ(BugReportController::isValidEmailAddress(address), valid) << address;
    }
}

TEST_F(BugReportDialogTest, ProblemDialogTextsAndNotSendingByEitherWay) {
    // Runs the same script twice, once closing with the window's close box and once with Do Not
    // Send. Neither way may post anything.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Do Not Send");
        // Captures the log only for this round, so each round expects exactly one error.
        test::LogCapture log;
        QString strip;
        QString message;
        QStringList labels;
        QStringList tooltips;
        UiScript script;
        // Texts are collected inside the step, before the dialog is dismissed, because the dialog
        // is gone once reportBug returns.
        script.then([] { return window(PROBLEM) != nullptr; },
                    [&] {
                        QDialog* dialog = window(PROBLEM);
                        for (QLabel* label : dialog->findChildren<QLabel*>()) {
                            labels << label->text();
                            tooltips << label->toolTip();
                        }
                        // The label holds rich text. Passing it through a document gives plain
                        // text without the link markup and with paragraph breaks as newlines.
                        QTextDocument document;
                        document.setHtml(messageLabel(dialog)->text());
                        message = document.toPlainText();
                        tooltips << UiTest::findButton(dialog, "Send")->toolTip()
                                 << UiTest::findButton(dialog, "Do Not Send")->toolTip();
                        if (closeBox) {
                            dialog->close();
                        } else {
                            UiTest::clickLater(dialog, "Do Not Send");
                        }
                    });
        // Shows the problem dialog and returns only after it is closed, so the checks below run
        // once the script has played.
        BugReportHelper::reportBug(error);
        ASSERT_TRUE(script.finished());
        EXPECT_TRUE(server.requests().empty());

        EXPECT_TRUE(labels.contains("Please tell Maravane Support about this problem"));
        EXPECT_TRUE(labels.contains(
            "Please give a description of what you were doing when the problem happened:"));
        EXPECT_TRUE(labels.contains("Email address (optional):"));
        EXPECT_TRUE(
            tooltips.contains("Please enter your email address, it will be kept "
                              "confidential"));
        EXPECT_TRUE(
            tooltips.contains("View the report contents that will be sent to Maravane "
                              "Support"));
        EXPECT_TRUE(tooltips.contains("Do not send the error report"));
        EXPECT_EQ(message.toStdString(),
                  "Maravane has encountered a problem.  We are very sorry for the "
                  "inconvenience.\nAlthough the application may continue running, it is "
                  "recommended that you close and restart.\n\nWe have created an error report "
                  "which will help us to improve Maravane.  We will treat this report as "
                  "confidential and anonymous.  No personal data will be transmitted other "
                  "than what you provide to us in the fields below.\n\nTo see what data the "
                  "report contains, click here.");

        // Reporting logs the exception once at ERROR, starting with "Exception:" and then the
        // error's type and message.
        const auto errors = log.messages("ERROR");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("Exception:\nIllegalStateError: test problem"))
            << errors[0];
    }
}

// Opens the contents view twice by a real mouse click on the link. Each time, the text shown must
// be the model's content with CR LF shown as LF, and the view's parent must be the problem dialog.
// Nothing may be posted.
TEST_F(BugReportDialogTest, ClickHereShowsExactlyTheContentThatWillBeSent) {
    BugReportModel model(error);
    std::vector<std::string> shown;
    QString contentsParent;
    // These counters are filled inside the callback and checked only after the controller returns.
    int linkNotVisible = 0;
    int messageCut = 0;
    // A click of the mouse where the link is drawn, delivered to the window as the window
    // system delivers it: whatever widget is under that point gets it.
    auto openContents = [&] {
        QLabel* label = messageLabel(window(PROBLEM));
        const QPoint link = linkPosition(label, QStringLiteral("click here"));
        // A link point outside the label's rectangle means the link is not visible.
        linkNotVisible += label->rect().contains(link) ? 0 : 1;
        // A label shorter than the height its text needs at its width means the message is cut
        // off.
        messageCut += label->height() < label->heightForWidth(label->width()) ? 1 : 0;
        QWidget* dialog = label->window();
        const std::size_t before = shown.size();
        // Returns once the contents dialog it opens has been read and closed.
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, label->mapTo(dialog, link));
        // If the click opened nothing, Do Not Send ends the dialog, so the test fails on the
        // counts instead of waiting forever.
        if (shown.size() == before) {
            UiTest::clickLater(dialog, "Do Not Send");  // nothing opened: give up
        }
    };
    auto contentsOpen = [] { return window(CONTENTS) != nullptr; };
    auto readAndClose = [&] {
        shown.push_back(boxText(CONTENTS).toStdString());
        if (QWidget* parent = window(CONTENTS)->parentWidget()) {
            contentsParent = parent->windowTitle();
        }
        UiTest::clickLater(window(CONTENTS), "OK");
    };
    UiScript script;
    // The steps are: open the contents, read and close them, wait until they are gone, repeat
    // once, then press Do Not Send. The zero timer lets each step return before openContents runs,
    // because its click does not return until the contents dialog has closed.
    script
        .then([] { return window(PROBLEM) != nullptr; },
              [&] { QTimer::singleShot(0, openContents); })
        .then(contentsOpen, readAndClose)
        .then([&] { return !contentsOpen(); }, [&] { QTimer::singleShot(0, openContents); })
        .then(contentsOpen, readAndClose)
        .then([&] { return !contentsOpen(); },
              [] { UiTest::clickLater(window(PROBLEM), "Do Not Send"); });
    // Constructing the controller shows the problem dialog and returns when it closes.
    BugReportController controller(model);
    EXPECT_EQ(linkNotVisible, 0);
    EXPECT_EQ(messageCut, 0);
    ASSERT_TRUE(script.finished());
    ASSERT_EQ(shown.size(), 2u);
    // Both openings must show the same text, equal to the model's content with CR LF turned into
    // LF.
    EXPECT_EQ(shown[0], asShown(model.getContent()));
    EXPECT_EQ(shown[1], asShown(model.getContent()));
    // The contents dialog's parent widget is the problem dialog.
    EXPECT_EQ(contentsParent, PROBLEM);
    EXPECT_TRUE(server.requests().empty());
}

// Return pressed in the email field sends the report while both fields are still empty.
TEST_F(BugReportDialogTest, EnterWithEmptyFieldsSendsWithoutEmailOrDescription) {
    BugReportModel model(error);
    QString answer;
    UiScript script;
    script
        .then([] { return window(PROBLEM) != nullptr; },
              [] {
                  QLineEdit* email = window(PROBLEM)->findChild<QLineEdit*>();
                  // The key press is deferred to the event loop, after this step has returned.
                  QTimer::singleShot(0, [email] { QTest::keyClick(email, Qt::Key_Return); });
              })
        .then([] { return window(RESPONSE) != nullptr; },
              [&] {
                  answer = boxText(RESPONSE);
                  UiTest::clickLater(window(RESPONSE), "OK");
              });
    BugReportController controller(model);
    ASSERT_TRUE(script.finished());
    // Closing the response box must also close the problem dialog.
    EXPECT_EQ(window(PROBLEM), nullptr) << "closing the answer closes the problem dialog";

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, TRACKER_PATH);
    // An empty address leaves out the Email field entirely. Extra is the content alone, with no
    // user-description part.
    EXPECT_EQ(requests[0].formField("Email"), std::nullopt);
    EXPECT_EQ(requests[0].formField("Extra"), model.getContent());
    // The body "Report received\r\nCase 17" is shown as LF-ended lines, with a final newline
    // added.
    EXPECT_EQ(answer.toStdString(), "Report received\nCase 17\n");
}

TEST_F(BugReportDialogTest, RefusedAddressKeepsTheFieldsAndACorrectedOneSendsOnce) {
    BugReportModel model(error);
    QString warningText;
    QMessageBox::Icon warningIcon = QMessageBox::NoIcon;
    QString emailAfter;
    QString descriptionAfter;
    auto problem = [] { return window(PROBLEM); };
    UiScript script;
    script
        .then([&] { return problem() != nullptr; },
              [&] {
                  QPlainTextEdit* description = problem()->findChild<QPlainTextEdit*>();
                  QTest::keyClicks(description, "opened");
                  // In the description box, Return adds a new line; in the email field of the
                  // previous test, it sends.
                  QTest::keyClick(description, Qt::Key_Return);  // a new line, not Send
                  QTest::keyClicks(description, "the settings");
                  // The pattern refuses this address because a capital follows the last dot.
                  problem()->findChild<QLineEdit*>()->setText("me@example.COM");
                  UiTest::clickLater(problem(), "Send");
              })
        .then([] { return warningBox() != nullptr; },
              [&] {
                  warningText = warningBox()->text();
                  warningIcon = warningBox()->icon();
                  UiTest::clickLater(warningBox(), "OK");
              })
        .then([] { return warningBox() == nullptr; },
              [&] {
                  emailAfter = problem()->findChild<QLineEdit*>()->text();
                  descriptionAfter = problem()->findChild<QPlainTextEdit*>()->toPlainText();
                  problem()->findChild<QLineEdit*>()->setText("me@example.com");
                  UiTest::clickLater(problem(), "Send");
              })
        .then([] { return window(RESPONSE) != nullptr; },
              [] { UiTest::clickLater(window(RESPONSE), "OK"); });
    BugReportController controller(model);
    ASSERT_TRUE(script.finished());

    EXPECT_EQ(warningText, "Please enter a valid email address.");
    EXPECT_EQ(warningIcon, QMessageBox::Warning);
    EXPECT_EQ(emailAfter, "me@example.COM");
    // The line break typed in the description is a plain LF.
    EXPECT_EQ(descriptionAfter, "opened\nthe settings");
    const auto requests = server.requests();
    // Exactly one request reached the server: the refused address posted nothing.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].formField("Email"), "me@example.com");
    // The description follows the content after a CR LF, a "User Description:" line and another CR
    // LF, with its own LF kept as typed.
    EXPECT_EQ(requests[0].formField("Extra"),
              model.getContent() + "\r\nUser Description:\r\nopened\nthe settings");
}

}  // namespace
}  // namespace dunmerrow::lib::ui::dialog::bugreport
