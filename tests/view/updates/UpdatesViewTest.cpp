/*
 * Tests the update-check dialog two ways: against a stubbed answer and a counting controller, and
 * end to end from the menu action against a local HTTP server. Parameterized cases check which
 * labels and buttons appear for each mix of error and update flags. Fixture tests check the
 * version font, the button and key handling, and which link schemes reach the desktop URL handler.
 * Opened URLs are captured by registering an OpenedUrls object as the handler for four schemes,
 * and TearDown removes them so later tests open nothing. A last test checks that the busy cursor
 * is restored both on normal exit and on an exception.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "AppConstants.h"
#include "control/updates/UpdatesControllerInterface.h"
#include "lib/ui/resource/VisualDescManager.h"
#include "lib/ui/window/TitleArea.h"
#include "lib/util/HttpPostHelper.h"
#include "lib/util/SystemProperties.h"
#include "model/IdentityOnlyModel.h"
#include "model/updates/UpdatesModelInterface.h"
#include "support/LocalHttpServer.h"
#include "support/ui/ImageLocation.h"
#include "support/ui/UiTest.h"
#include "view/action/BusyCursor.h"
#include "view/action/UpdatesAction.h"
#include "view/updates/UpdatesView.h"

// Records the addresses the desktop is asked to open (QDesktopServices' handler).
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // Addresses in the order they were opened; tests clear it before each case.
    QStringList urls;

public slots:
    // The slot is found by the name "open" passed to setUrlHandler, so renaming it breaks the
    // capture.
    void open(const QUrl& url) { urls.append(url.toString()); }
};

namespace dunmerrow::maravane::view::updates {
namespace {

using lib::util::SystemProperties;
using test::ui::UiTest;

// Registers the image-location environment during static initialization so gtest sets it up before
// any test runs; the pointer is kept only to force that registration.
const testing::Environment* const kImageLocation =
    testing::AddGlobalTestEnvironment(new test::ui::ImageLocation);

// Expected text for cases whose expected entry is empty, read from the resources so the tests
// follow the resource wording.
QString builtInErrorText() {
    return QString::fromStdString(
        lib::ui::resource::VisualDescManager::getText("UpdatesDialog.ErrorText"));
}

// Each getter returns its field unchanged, so a test sets only what it needs; the default
// currentVersion is what the update cases expect as the second label.
struct StubAnswer final : model::updates::UpdatesModelInterface {
    bool error = false;
    bool update = false;
    std::string errorText;
    std::string responseText;
    std::string releaseNotesUrl;
    std::string currentVersion = "Maravane 2.1.0";

    std::string getCurrentVersion() const override { return currentVersion; }
    bool getErrorOccured() const override { return error; }
    std::string getErrorText() const override { return errorText; }
    std::string getReleaseNotesUrl() const override { return releaseNotesUrl; }
    std::string getResponseText() const override { return responseText; }
    bool getUpdateAvailable() const override { return update; }
};

// Lets tests assert that Download reached the controller exactly once, or never.
struct CountingController final : control::updates::UpdatesControllerInterface {
    int downloads = 0;
    void openDownload() override { ++downloads; }
};

// Saves a screenshot under the given name, for example "updates-failed" for the first content
// case.
void shoot(QWidget& window, const QString& name) {
    dunmerrow::test::ui::UiTest::saveShot(window, name);
}

// The texts of the labels below the title area, top to bottom.
QList<QLabel*> contentLabels(UpdatesView& view) {
    QList<QLabel*> labels;
    for (QLabel* label : view.findChildren<QLabel*>()) {
        // The title area's own labels and labels with no text are left out, so only the dialog
        // body is compared.
        if (!view.getTitleArea()->isAncestorOf(label) && !label->text().isEmpty()) {
            labels.append(label);
        }
    }
    // Orders by vertical position inside the view, so the list reads top to bottom whatever order
    // findChildren returns.
    std::sort(labels.begin(), labels.end(), [&](QLabel* a, QLabel* b) {
        return a->mapTo(&view, QPoint()).y() < b->mapTo(&view, QPoint()).y();
    });
    return labels;
}

QStringList texts(const QList<QLabel*>& labels) {
    QStringList found;
    for (const QLabel* label : labels) {
        found.append(label->text());
    }
    return found;
}

QStringList buttonTexts(UpdatesView& view) {
    QStringList found;
    for (QAbstractButton* button : view.getButtonBar()->buttons()) {
        found.append(button->text());
    }
    // Sorted because a button box lays buttons out in a platform-dependent order; the expected
    // lists are therefore alphabetical, such as "Cancel", "Download".
    found.sort();
    return found;
}

// Returns the first push button marked default, or nullptr when there is none.
QPushButton* defaultButton(UpdatesView& view) {
    for (auto* button : view.getButtonBar()->findChildren<QPushButton*>()) {
        if (button->isDefault()) {
            return button;
        }
    }
    return nullptr;
}

// The rich-text label expected for the release-notes URL that the content test sets.
const char* kLink =
    "<a href=\"https://www.dunmerrow.com/notes/2.1.0\">View more information about this "
    "update.</a>";

// One row of the content table; name also becomes the test suffix and the screenshot name.
struct ContentCase {
    const char* name;
    bool error;
    bool update;
    const char* errorText;
    const char* responseText;
    QStringList expectedTexts;  // empty entry: the built-in error text
    QStringList expectedButtons;
    const char* defaultButton;
};

class UpdatesViewContentTest : public testing::TestWithParam<ContentCase> {};

TEST_P(UpdatesViewContentTest, ShowsTheContentAndButtonsOfTheAnswer) {
    const ContentCase& c = GetParam();
    StubAnswer answer;
    answer.error = c.error;
    answer.update = c.update;
    answer.errorText = c.errorText;
    answer.responseText = c.responseText;
    answer.releaseNotesUrl = "https://www.dunmerrow.com/notes/2.1.0";
    CountingController controller;
    UpdatesView view(controller, answer);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    shoot(view, QString("updates-") + c.name);

    EXPECT_EQ(view.windowTitle(), "Update Check");
    EXPECT_EQ(view.getTitleArea()->message(), "Latest updates for Maravane");
    EXPECT_TRUE(view.getTitleArea()->title().isEmpty());
    QStringList expected = c.expectedTexts;
    // The pattern matches only empty entries, so {""} in the failed case becomes the built-in
    // error text while all other entries stay as written.
    expected.replaceInStrings(QRegularExpression("^$"), builtInErrorText());
    const QList<QLabel*> labels = contentLabels(view);
    EXPECT_EQ(texts(labels), expected);
    // Only plain-text labels must wrap at the fixed width; the rich-text link label is exempt.
    for (QLabel* label : labels) {
        if (label->textFormat() == Qt::PlainText) {
            EXPECT_TRUE(label->wordWrap()) << label->text().toStdString();
            EXPECT_EQ(label->width(), UpdatesView::LABEL_WIDTH) << label->text().toStdString();
        }
    }
    EXPECT_EQ(buttonTexts(view), c.expectedButtons);
    ASSERT_NE(defaultButton(view), nullptr);
    EXPECT_EQ(defaultButton(view)->text(), c.defaultButton);
    // The view is closed with reject, not Download, so the controller must still show zero
    // downloads.
    view.reject();
    EXPECT_EQ(controller.downloads, 0);
}

// With an empty error text the built-in text appears; a service error text replaces it and the
// response text "x" is not shown; an update adds a heading, the version, the response and the
// link, plus Cancel as the default button.
INSTANTIATE_TEST_SUITE_P(
    Answers, UpdatesViewContentTest,
    testing::Values(
        ContentCase{"failed", true, false, "", "", {""}, {"OK"}, "OK"},
        ContentCase{"serviceError",
                    true,
                    false,
                    "Checks are down for maintenance.",
                    "x",
                    {"Checks are down for maintenance."},
                    {"OK"},
                    "OK"},
        // A service's text never becomes markup.
        ContentCase{"noUpdate",
                    false,
                    false,
                    "",
                    "You have the <b>latest</b> version.",
                    {"You have the <b>latest</b> version."},
                    {"OK"},
                    "OK"},
        ContentCase{"update",
                    false,
                    true,
                    "",
                    "Faster reminders and a quieter tray icon.",
                    {"An update is available:", "Maravane 2.1.0",
                     "Faster reminders and a quieter tray icon.", kLink},
                    {"Cancel", "Download"},
                    "Cancel"},
        // The buttons follow the update flag alone.
        ContentCase{
            "errorWithUpdateFlag", true, true, "", "", {""}, {"Cancel", "Download"}, "Cancel"}),
    [](const testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

class UpdatesViewTest : public testing::Test {
protected:
    // Defaults to an offered update with a response and a notes URL; tests change these fields
    // before building a view.
    UpdatesViewTest() {
        answer_.update = true;
        answer_.responseText = "Faster reminders.";
        answer_.releaseNotesUrl = "https://www.dunmerrow.com/notes/2.1.0";
    }
    void TearDown() override {
        // Unregisters all four schemes even when a test never captured them.
        for (const char* scheme : {"http", "https", "file", "ftp"}) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
    void captureOpenedUrls() {
        // Routes the four schemes to opened_, so link clicks and the download page are recorded
        // here instead of reaching the desktop.
        for (const char* scheme : {"http", "https", "file", "ftp"}) {
            QDesktopServices::setUrlHandler(scheme, &opened_, "open");
        }
    }

    StubAnswer answer_;
    CountingController controller_;
    OpenedUrls opened_;
};

TEST_F(UpdatesViewTest, TheOfferedVersionIsBoldTwelvePointArial) {
    UpdatesView view(controller_, answer_);
    // create() builds the widgets without showing the window, which is enough to read fonts.
    view.create();
    const QList<QLabel*> labels = contentLabels(view);
    ASSERT_GE(labels.size(), 2);
    const QFont font = labels[1]->font();
    EXPECT_EQ(labels[1]->text(), "Maravane 2.1.0");
    EXPECT_EQ(font.family(), "Arial");
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_TRUE(font.bold());
    // The response text below the version must not inherit the bold font.
    EXPECT_FALSE(labels[2]->font().bold());
}

TEST_F(UpdatesViewTest, DownloadCallsTheControllerAndCloses) {
    UpdatesView view(controller_, answer_);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QAbstractButton* download = UiTest::findButton(&view, "Download");
    ASSERT_NE(download, nullptr);
    // A real mouse click, so the button's own signal path is exercised.
    QTest::mouseClick(download, Qt::LeftButton);
    EXPECT_EQ(controller_.downloads, 1);
    EXPECT_FALSE(view.isVisible());
}

TEST_F(UpdatesViewTest, EnterAndCancelCloseWithoutDownload) {
    // Each way out gets a fresh view, and the single download count is checked after all three.
    for (const char* how : {"Enter", "Cancel", "Escape"}) {
        UpdatesView view(controller_, answer_);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        // Focus on Download must not make Enter download.
        UiTest::findButton(&view, "Download")->setFocus();
        if (std::string(how) == "Cancel") {
            QTest::mouseClick(UiTest::findButton(&view, "Cancel"), Qt::LeftButton);
        } else {
            // Sends the key to the focused widget if there is one, else to the view, so Return
            // pressed while Download has focus must still reject.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &view,
                            std::string(how) == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        }
        EXPECT_FALSE(view.isVisible()) << how;
        // Every way out must end as Rejected rather than Accepted.
        EXPECT_EQ(view.result(), QDialog::Rejected) << how;
    }
    EXPECT_EQ(controller_.downloads, 0);
}

TEST_F(UpdatesViewTest, ReleaseNotesLinkOpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool opened;
    };
    captureOpenedUrls();
    // Web addresses, including one whose query contains "&", must open unchanged; file and ftp
    // addresses must not open; the last value carries a quote and markup, and no link may come
    // from it.
    for (const Case& c :
         {Case{"https://www.dunmerrow.com/notes/2.1.0?a=1&b=2", true},
          Case{"http://www.dunmerrow.com/notes", true}, Case{"file:///etc/passwd", false},
          Case{"ftp://example.org/x", false}, Case{"\"><a href=\"https://evil.example/", false}}) {
        opened_.urls.clear();
        answer_.releaseNotesUrl = c.url;
        UpdatesView view(controller_, answer_);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        // The link is the lowest body label.
        QLabel* link = contentLabels(view).last();
        ASSERT_EQ(link->textFormat(), Qt::RichText);
        // A click on the start of the link's text.
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(8, link->height() / 2));
        if (c.opened) {
            // The captured address must equal the given one exactly, so any escaping the view
            // applies to the href must round-trip.
            EXPECT_EQ(opened_.urls, QStringList{QString(c.url)}) << c.url;
        } else {
            EXPECT_TRUE(opened_.urls.isEmpty())
                << c.url << " opened as " << opened_.urls.join(" ").toStdString();
        }
        // Opening the notes must not close the dialog.
        EXPECT_TRUE(view.isVisible()) << "the link leaves the window open";
        view.reject();
    }
}

// The whole check from the menu item: service on this machine, download page overridden.
class UpdatesActionTest : public UpdatesViewTest {
protected:
    // Points the service property at this fixture's server and overrides the download page, then
    // captures URLs so Download is recorded instead of launching anything.
    void SetUp() override {
        SystemProperties::setProperty(AppConstants::UPDATE_SERVICE_URL_PROPERTY,
                                      server_.url(AppConstants::UPDATE_SERVICE_PATH));
        SystemProperties::setProperty(AppConstants::DOWNLOAD_PAGE_URL_PROPERTY,
                                      "https://downloads.example.org/maravane/");
        captureOpenedUrls();
    }
    void TearDown() override {
        // Properties are cleared before the base TearDown removes the URL handlers.
        SystemProperties::clearProperty(AppConstants::UPDATE_SERVICE_URL_PROPERTY);
        SystemProperties::clearProperty(AppConstants::DOWNLOAD_PAGE_URL_PROPERTY);
        UpdatesViewTest::TearDown();
    }

    test::LocalHttpServer server_;
    model::IdentityOnlyModel appModel_;
};

TEST_F(UpdatesActionTest, DownloadOfAnOfferedUpdateOpensTheDownloadPage) {
    // The server replies once with key=value lines describing an offered update.
    server_.respond(200,
                    "updateAvailable=true\ncurrentVersion=2.1.0\nresponseText=Faster.\n"
                    "releaseNotesURL=https\\://www.dunmerrow.com/notes\n");
    action::UpdatesAction action(appModel_);
    EXPECT_EQ(action.text(), "&Check for Updates");
    QStringList shown;
    // The dialog is modal, so checks run in the watcher's callback while it is open: record the
    // labels, require that no override cursor remains, and queue a click on Download.
    test::ui::WindowWatcher watcher(
        test::ui::WindowWatcher::titled<UpdatesView>("Update Check"), [&](QWidget* window) {
            shown = texts(contentLabels(*static_cast<UpdatesView*>(window)));
            EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "busy cursor left on";
            UiTest::clickLater(window, "Download");
        });
    action.trigger();  // returns when the window has closed

    EXPECT_EQ(watcher.handled(), 1);
    // Four labels, as in the update content case.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[1], "Maravane 2.1.0");
    EXPECT_EQ(opened_.urls, QStringList{"https://downloads.example.org/maravane/"});
    EXPECT_TRUE(UiTest::topLevels<UpdatesView>().isEmpty());
    // One check means exactly one request to the service.
    EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(UpdatesActionTest, UnreachableServiceShowsTheConnectionProblem) {
    std::string url;
    {
        // This server goes out of scope before the check runs, leaving an address with nothing
        // from this test behind it.
        test::LocalHttpServer closed;
        url = closed.url(AppConstants::UPDATE_SERVICE_PATH);
    }
    SystemProperties::setProperty(AppConstants::UPDATE_SERVICE_URL_PROPERTY, url);
    action::UpdatesAction action(appModel_);
    QStringList shown;
    test::ui::WindowWatcher watcher(
        test::ui::WindowWatcher::titled<UpdatesView>("Update Check"), [&](QWidget* window) {
            shown = texts(contentLabels(*static_cast<UpdatesView*>(window)));
            UiTest::clickLater(window, "OK");
        });
    action.trigger();

    // A failed connection shows only the built-in error text, leaves no busy cursor and opens no
    // page.
    EXPECT_EQ(shown, QStringList{builtInErrorText()});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(opened_.urls.isEmpty());
}

TEST(BusyCursorTest, WaitCursorWhileItLivesRestoredOnEveryWayOut) {
    // Starting with no override cursor means any cursor found later comes from BusyCursor and must
    // be removed by it.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        const action::BusyCursor busy;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Leaving the scope by an exception must restore the cursor just as a normal exit does.
    try {
        const action::BusyCursor busy;
        throw std::runtime_error("request failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace dunmerrow::maravane::view::updates

#include "UpdatesViewTest.moc"
