/*
 * Tests the UI actions that take their text, tooltip and images from named entries. It covers
 * plain visual-description actions and the adapter that runs them from a button, and hyperlink
 * actions and the link listener that hand addresses to QDesktopServices. It also covers document
 * actions that ask a help window to open a document, and dialog actions that build dialogs from a
 * registry of factories. UrlRecorder captures addresses in place of a browser, and LogCapture
 * collects log messages by level. WindowWatcher reacts to windows as they appear, so modal dialogs
 * and message boxes close without a user.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/ui/action/DialogOpenAction.h"
#include "lib/ui/action/DocumentAction.h"
#include "lib/ui/action/HyperLinkAction.h"
#include "lib/ui/action/VisualDescAction.h"
#include "lib/ui/adapter/SelectionActionAdapter.h"
#include "lib/ui/help/HelpTestSupport.h"
#include "lib/ui/listener/LinkSelectionListener.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/window/VisualDescDialog.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/NullPointerError.h"
#include "lib/util/SystemProperties.h"
#include "support/MemoryAppender.h"
#include "support/TempDir.h"
#include "support/ui/ActionSupport.h"
#include "support/ui/UiTest.h"

// Stands in for the desktop's browser: receives the addresses handed to QDesktopServices.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // Registers this object's open slot as the QDesktopServices handler for each scheme, so
    // opening those schemes records the address instead of starting a program. The destructor
    // unregisters them so later tests meet the desktop's own handling.
    explicit UrlRecorder(const std::vector<QString>& schemes) : schemes_(schemes) {
        for (const QString& scheme : schemes_) {
            QDesktopServices::setUrlHandler(scheme, this, "open");
        }
    }
    ~UrlRecorder() override {
        for (const QString& scheme : schemes_) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

    std::vector<QString> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url.toString()); }

private:
    std::vector<QString> schemes_;
};

namespace dunmerrow::lib::ui::action {
namespace {

using test::LogCapture;
using test::ui::CountingAction;
using test::ui::iconImage;
using test::ui::resourceImage;
using test::ui::UiTest;
using test::ui::WindowWatcher;
using util::SystemProperties;

TEST(VisualDescActionTest, TextTooltipAndMenuImagesComeFromTheEntry) {
    CountingAction open("OpenAction");
    // An entry with no tooltip gives std::nullopt and no icon; an & in the text marks the
    // mnemonic.
    EXPECT_EQ(open.text(), "Open Maravane");
    EXPECT_EQ(open.getToolTipText(), std::nullopt);
    EXPECT_TRUE(open.icon().isNull());
    EXPECT_EQ(open.getVisualDesc()->getName(), "OpenAction");

    CountingAction resume("ResumeRestsAction");
    EXPECT_EQ(resume.text(), "&Resume rest reminding");
    EXPECT_EQ(resume.getToolTipText(), "Resume all rest reminder activity");
    EXPECT_EQ(resume.toolTip(), "Resume all rest reminder activity");
    const QImage normal = resourceImage("/image/menu/time_ok_24.png");
    const QImage disabled = resourceImage("/image/menu/time_ok_24_dis.png");
    ASSERT_FALSE(normal.isNull());
    ASSERT_NE(normal, disabled);
    // iconImage extracts the image the icon shows in the given mode. The two resource images
    // differ, so each mode must be served its own picture.
    EXPECT_EQ(iconImage(resume.icon(), QIcon::Normal, normal), normal);
    EXPECT_EQ(iconImage(resume.icon(), QIcon::Disabled, disabled), disabled);
}

TEST(VisualDescActionTest, AnUnknownNameFailsWithTheLookupError) {
    try {
        CountingAction action("NoSuchAction");
        FAIL() << "no error";
    } catch (const util::IllegalArgumentError& error) {
        EXPECT_STREQ(error.what(), "name[NoSuchAction] not found.");
    }
}

TEST(VisualDescActionTest, TriggeringRunsTheActionAndTheAdapterRunsItEvenWhenDisabled) {
    auto action = std::make_unique<CountingAction>("OpenAction");
    action->trigger();
    EXPECT_EQ(action->runs, 1);

    QPushButton button;
    auto* adapter = new adapter::SelectionActionAdapter(action.get(), &button);
    QObject::connect(&button, &QPushButton::clicked, adapter,
                     &adapter::SelectionActionAdapter::widgetSelected);
    EXPECT_EQ(adapter->getAction(), action.get());
    // Disabling the action does not stop the adapter: widgetSelected runs it anyway, so this click
    // raises runs to 2.
    action->setEnabled(false);
    button.click();
    EXPECT_EQ(action->runs, 2);

    // An action that is gone is not run.
    action.reset();
    // The adapter notices the action's destruction and reports nullptr; the click that follows
    // must then run nothing.
    EXPECT_EQ(adapter->getAction(), nullptr);
    button.click();
}

TEST(VisualDescActionTest, TheAdapterRejectsANullAction) {
    try {
        adapter::SelectionActionAdapter adapter(nullptr);
        FAIL() << "no error";
    } catch (const util::NullPointerError& error) {
        // The error message names the parameter.
        EXPECT_STREQ(error.what(), "action");
    }
}

TEST(HyperLinkActionTest, LabelsFromTheFirstEntryAndOpensTheAddressOfTheSecond) {
    UrlRecorder browser({"https", "http"});
    // The first name supplies the text and the second names the entry holding the address.
    HyperLinkAction action("UpdatesAction", "DownloadAction.HyperLink");
    EXPECT_EQ(action.text(), "&Check for Updates");
    EXPECT_EQ(action.getHyperLink(), "https://www.dunmerrow.com/download/");

    LogCapture log;
    action.trigger();
    // Triggering logs the address at DEBUG before handing it to the desktop.
    EXPECT_EQ(log.messages("DEBUG"),
              std::vector<std::string>{"Opening hyperLink[https://www.dunmerrow.com/download/]"});
    EXPECT_EQ(browser.opened, std::vector<QString>{"https://www.dunmerrow.com/download/"});
}

TEST(HyperLinkActionTest, InstallationSettingsOverrideTheMakersPages) {
    struct Case {
        const char* linkName;
        const char* property;
    };
    for (const Case& c : {Case{"OnlineSupportAction.HyperLink", "maravane.supportPage.url"},
                          Case{"DownloadAction.HyperLink", "maravane.downloadPage.url"}}) {
        SCOPED_TRACE(c.linkName);
        // The address shipped in the entry, read without any override.
        const std::string shipped =
            HyperLinkAction("OnlineSupportAction", c.linkName).getHyperLink();
        // With the property named but unset, the shipped address stays.
        EXPECT_EQ(HyperLinkAction("OnlineSupportAction", c.linkName, c.property).getHyperLink(),
                  shipped);
        SystemProperties::setProperty(c.property, "http://intranet.example/page/");
        HyperLinkAction action("OnlineSupportAction", c.linkName, c.property);
        // Only the property the caller names overrides the address.
        HyperLinkAction plain("OnlineSupportAction", c.linkName);
        // The property is cleared before the checks, so action keeps the override read at its
        // construction, while plain, which names no property, ignores it.
        SystemProperties::clearProperty(c.property);
        EXPECT_EQ(action.getHyperLink(), "http://intranet.example/page/");
        EXPECT_EQ(plain.getHyperLink(), shipped);
    }
}

TEST(HyperLinkActionTest, AMissingLinkEntryFailsAtConstruction) {
    EXPECT_THROW(HyperLinkAction("UpdatesAction", "NoSuchLink.HyperLink"),
                 util::IllegalArgumentError);
}

// No handler and no browser on the path: the desktop cannot open the address.
TEST(HyperLinkActionTest, TheUserIsToldWhenTheDesktopCannotOpenTheAddress) {
    test::TempDir emptyPath;
    // getenv may return null, so an unset PATH is saved as empty. PATH then points at an empty
    // folder and the browser variables are cleared, so no program can open the address.
    const std::string savedPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    ::setenv("PATH", emptyPath.path().c_str(), 1);
    ::unsetenv("BROWSER");
    ::unsetenv("DEFAULT_BROWSER");

    QString shownText;
    // Reacts to the Warning box by recording its text and pressing OK, which lets trigger return.
    WindowWatcher watcher(WindowWatcher::titled<QMessageBox>("Warning"), [&](QWidget* box) {
        shownText = static_cast<QMessageBox*>(box)->text();
        UiTest::clickLater(box, "OK");
    });
    HyperLinkAction action("OnlineSupportAction", "OnlineSupportAction.HyperLink");
    action.trigger();
    ::setenv("PATH", savedPath.c_str(), 1);

    EXPECT_EQ(watcher.handled(), 1);
    // The warning must quote the address the user could not reach.
    EXPECT_TRUE(shownText.contains("https://www.dunmerrow.com/support/"))
        << shownText.toStdString();
}

TEST(LinkSelectionListenerTest, OnlyHttpAndHttpsAddressesReachTheDesktop) {
    // Every scheme the loop uses has a handler, so an address missing from opened was stopped by
    // the listener, not by the desktop.
    UrlRecorder desktop({"https", "http", "ftp", "file", "javascript"});
    QLabel link;
    auto* listener = new listener::LinkSelectionListener(&link);
    QObject::connect(&link, &QLabel::linkActivated, listener,
                     &listener::LinkSelectionListener::widgetSelected);
    LogCapture log;
    for (const char* address :
         {"https://www.dunmerrow.com/notes/2.1", "ftp://example.test/file", "file:///etc/passwd",
          "javascript:alert(1)", "http://example.test/x", "not an address"}) {
        emit link.linkActivated(address);
    }
    EXPECT_EQ(desktop.opened, (std::vector<QString>{"https://www.dunmerrow.com/notes/2.1",
                                                    "http://example.test/x"}));
    // Four addresses are refused, each with one warning, including the text that is not an address
    // at all.
    EXPECT_EQ(log.messages("WARN").size(), 4u);
}

TEST(DocumentActionTest, AMissingPropertyFailsWithItsKey) {
    // Each pass sets both properties and then clears one; the NullPointerError's message must be
    // the key of the cleared property. Both are cleared at the end so other tests start without
    // them.
    for (const char* unset : {"test.doc.directory", "test.doc.contentheadings"}) {
        SCOPED_TRACE(unset);
        SystemProperties::setProperty("test.doc.directory", "usermanual/");
        SystemProperties::setProperty("test.doc.contentheadings", "contentHeadings.xml");
        SystemProperties::clearProperty(unset);
        try {
            DocumentAction action("UserManualAction", "HelpDialog", "test.doc.directory",
                                  "test.doc.contentheadings");
            ADD_FAILURE() << "no error";
        } catch (const util::NullPointerError& error) {
            EXPECT_STREQ(error.what(), unset);
        }
    }
    SystemProperties::clearProperty("test.doc.directory");
    SystemProperties::clearProperty("test.doc.contentheadings");
}

TEST(DocumentActionTest, RunOpensTheDocumentAtItsFirstHeading) {
    SystemProperties::setProperty("test.doc.directory", "releasenotes/");
    SystemProperties::setProperty("test.doc.contentheadings", "contentHeadings.xml");
    DocumentAction action("ReleaseNotesAction", "ReleaseNotesDialog", "test.doc.directory",
                          "test.doc.contentheadings");
    // Read once, at construction.
    SystemProperties::clearProperty("test.doc.directory");
    SystemProperties::clearProperty("test.doc.contentheadings");
    EXPECT_EQ(action.text(), "&Release Notes");

    // RecordingHelpWindow collects the open requests in place of a real help window.
    test::ui::RecordingHelpWindow window;
    action.trigger();
    ASSERT_EQ(window.requests.size(), 1u);
    EXPECT_EQ(window.requests[0].dialogName, "ReleaseNotesDialog");
    EXPECT_EQ(window.requests[0].documentDirName, "releasenotes/");
    EXPECT_EQ(window.requests[0].contentHeadingsFileName, "contentHeadings.xml");
    // No document file or anchor is passed, so the help window is left to open at the first
    // heading of the contents.
    EXPECT_EQ(window.requests[0].documentFileName, std::nullopt);
    EXPECT_EQ(window.requests[0].anchor, std::nullopt);
}

class DialogOpenActionTest : public testing::Test {
protected:
    // The program sets the image location before any window exists.
    void SetUp() override {
        resource::ImageManager::setDefaultLocation("com.dunmerrow.maravane.model");
    }
    void TearDown() override {
        for (const char* name : {"test.UpdatesDialog", "test.PlainDialog", "test.Failing"}) {
            // Registering nullptr removes a class name, so factories that capture test locals do
            // not outlive their test.
            DialogOpenAction::registerDialogClass(name, nullptr);
        }
    }
};

TEST_F(DialogOpenActionTest, ARegisteredDialogOpensModallyOnTheActiveWindow) {
    QWidget owner;
    owner.show();
    owner.activateWindow();
    // The owner must be the active window, since the action uses that window as the dialog's
    // parent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    QWidget* parentSeen = nullptr;
    DialogOpenAction::registerDialogClass("test.UpdatesDialog", [&](QWidget* parent) {
        parentSeen = parent;
        return std::make_unique<window::VisualDescDialog>(parent, "UpdatesDialog");
    });
    bool wasModal = false;
    WindowWatcher watcher(WindowWatcher::titled<QDialog>("Update Check"), [&](QWidget* dialog) {
        wasModal = static_cast<QDialog*>(dialog)->isModal();
        // Rejecting from a queued call lets the dialog's event loop start first; trigger then
        // returns with handled equal to 1.
        QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->reject(); });
    });
    DialogOpenAction action("AboutAction", "test.UpdatesDialog");
    action.trigger();  // returns when the dialog has closed
    EXPECT_EQ(watcher.handled(), 1);
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(parentSeen, &owner);
}

TEST_F(DialogOpenActionTest, ADialogThatCannotBeMadeIsLoggedAndNothingOpens) {
    DialogOpenAction::registerDialogClass(
        "test.PlainDialog", [](QWidget* parent) { return std::make_unique<QDialog>(parent); });
    DialogOpenAction::registerDialogClass("test.Failing", [](QWidget*) -> std::unique_ptr<QDialog> {
        throw util::IllegalArgumentError("constructor failed");
    });
    // Closes any dialog that appears. handled must stay 0, which shows that none of the three
    // names produced a dialog.
    WindowWatcher watcher([](QWidget* widget) { return qobject_cast<QDialog*>(widget) != nullptr; },
                          [](QWidget* dialog) { dialog->close(); });
    // Three failures each log one error: a name never registered, a factory whose dialog is a
    // plain QDialog, and a factory that throws.
    for (const char* className : {"test.NoSuchDialog", "test.PlainDialog", "test.Failing"}) {
        SCOPED_TRACE(className);
        LogCapture log;
        DialogOpenAction action("AboutAction", className);
        action.trigger();
        const auto errors = log.messages("ERROR");
        ASSERT_EQ(errors.size(), 1u);
        const std::string expected =
            std::string("Failed to create dialog instance: [") + className + "]";
        // Only the prefix is compared, so whatever follows the bracketed class name is not
        // checked.
        EXPECT_EQ(errors[0].substr(0, expected.size()), expected);
    }
    // A dialog that opened would have been run (and closed by the watcher) inside trigger().
    EXPECT_EQ(watcher.handled(), 0);
}

}  // namespace
}  // namespace dunmerrow::lib::ui::action

#include "ActionTest.moc"
