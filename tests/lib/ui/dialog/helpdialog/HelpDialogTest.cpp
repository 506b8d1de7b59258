/*
 * Tests the help window that HelpDialogFactory builds from a manual generated out of fixture
 * pages. They cover which page and anchor it opens at, scrolling a selected heading into view,
 * Home, Back and Forward, and a new request replacing the open window. They also cover reporting
 * broken contents files, refusing links and contents entries that lead outside the manual's
 * folder, requests made through HelpContentManager or from another thread, and BrowserBackAction's
 * null check. The fixture's helpers always reach the window the factory currently holds. TearDown
 * closes that window and waits until the factory no longer returns it, so each test starts with no
 * help window.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDialog>
#include <QPointer>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <atomic>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "lib/ui/dialog/helpdialog/BrowserBackAction.h"
#include "lib/ui/dialog/helpdialog/ContentBrowser.h"
#include "lib/ui/dialog/helpdialog/HelpDialog.h"
#include "lib/ui/dialog/helpdialog/HelpDialogFactory.h"
#include "lib/ui/dialog/helpdialog/LocalDocumentBrowser.h"
#include "lib/ui/help/HelpContentManager.h"
#include "lib/ui/reader/preprocess/XmlProcDriver.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/util/NullPointerError.h"
#include "support/MemoryAppender.h"
#include "support/TempDir.h"
#include "support/TextFiles.h"
#include "support/ui/UiTest.h"

namespace dunmerrow::lib::ui::dialog::helpdialog {

// Stands in for the desktop's web browser: records the addresses handed to it.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // Each address handed over by QDesktopServices, in the order received.
    QList<QUrl> urls;

public slots:
    // A slot, so setUrlHandler can call it by the name "open".
    void open(const QUrl& url) { urls.append(url); }
};

namespace {

namespace fs = std::filesystem;
using test::ui::UiTest;
using test::ui::WindowWatcher;

const std::string CONTENTS = "contentHeadings.xml";

using test::writeFile;

// The problem report's dialog, answered "Do Not Send" as soon as it shows.
class ProblemReportCloser {
public:
    // Matches any dialog whose title ends with " Problem" and answers each one with "Do Not Send",
    // so a problem report does not block the test.
    ProblemReportCloser()
        : watcher(
              [](QWidget* widget) {
                  return qobject_cast<QDialog*>(widget) != nullptr &&
                         widget->windowTitle().endsWith(QStringLiteral(" Problem"));
              },
              [](QWidget* widget) { UiTest::clickLater(widget, QStringLiteral("Do Not Send")); }) {}
    // The watcher's handled count, which the broken-contents test expects to be 1 per case.
    int reports() const { return watcher.handled(); }

private:
    WindowWatcher watcher;
};

// A user manual built from the fixture pages by the contents builder, in "manual/" of a
// temporary folder; beside it lies "outside.html", which the help window must not show.
class HelpDialogTest : public testing::Test {
protected:
    // Builds the manual with XmlProcDriver from HELP_FIXTURES/pages into temp/manual. The driver's
    // progress text goes into a string stream that is never read.
    void SetUp() override {
        // Set by the program at start-up; the tool bar's pictures are looked up against it.
        resource::ImageManager::setDefaultLocation("com.dunmerrow.maravane.model");
        const fs::path manual = temp.path() / "manual";
        fs::create_directories(manual);
        std::ostringstream progress;
        reader::preprocess::XmlProcDriver(progress).processDirectory(
            std::string(HELP_FIXTURES) + "/pages", manual.string());
        // docDir ends in a slash, and the contents file name is passed separately from it.
        docDir = manual.string() + "/";
        // Lies one level above docDir; tests check that its "Outside" text never reaches the
        // browser.
        writeFile(temp.path() / "outside.html", "<html><body><p>Outside</p></body></html>");
    }

    void TearDown() override {
        // Closes whatever window an earlier step left open. The wait lets the factory forget it,
        // so the next test's dialog() does not return a closing window.
        if (HelpDialog* open = HelpDialogFactory::getHelpDialog()) {
            open->close();
        }
        UiTest::waitUntil([] { return HelpDialogFactory::getHelpDialog() == nullptr; });
    }

    // These helpers dereference without checking, so call them only after dialog() has been
    // checked against null.
    static HelpDialog* dialog() { return HelpDialogFactory::getHelpDialog(); }
    static ContentBrowser& browser() { return *dialog()->getContentBrowser(); }
    static QUrl source() { return browser().getBrowser()->source(); }

    static QString selectedText() {
        const auto* heading = browser().getSelectedHeading();
        // An empty string when nothing is selected, which the test cases use for "nothing
        // selected".
        return heading == nullptr ? QString() : QString::fromStdString(*heading->getHeadingText());
    }

    // Selects the top-level heading of that text, as a click in the tree would.
    static void selectTopLevel(const QString& text) {
        QTreeView* tree = browser().getTreeView();
        // Starting from row 0, column 0 searches only the top level. With match's default of one
        // hit, the assertion below fails only when no heading has this text.
        const QModelIndexList found =
            tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, text);
        // A failed ASSERT in a void helper leaves only the helper, and the calling test carries
        // on.
        ASSERT_EQ(1, found.size()) << text.toStdString();
        tree->setCurrentIndex(found.front());
    }

    // Selects the heading of that text at any level, as a click in the tree would.
    static void selectHeading(const QString& text) {
        QTreeView* tree = browser().getTreeView();
        const QModelIndexList found =
            tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                 Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(1, found.size()) << text.toStdString();
        tree->setCurrentIndex(found.front());
    }

    // Where the heading block of that text is drawn, in the browser's viewport; an empty
    // rectangle when the page has no such heading.
    static QRectF headingOnScreen(const QString& text) {
        LocalDocumentBrowser* view = browser().getBrowser();
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            // Only heading blocks count, so body text with the same words is not taken for the
            // heading.
            if (block.blockFormat().headingLevel() > 0 && block.text() == text) {
                // blockBoundingRect is in document coordinates, and subtracting the scroll offsets
                // gives viewport coordinates. For example, a heading at y 600 with the bar at 550
                // is drawn at y 50.
                return view->document()->documentLayout()->blockBoundingRect(block).translated(
                    -view->horizontalScrollBar()->value(), -view->verticalScrollBar()->value());
            }
        }
        // A default QRectF, which isEmpty() reports as empty.
        return {};
    }

    // Clicks the link whose text is linkText in the shown page.
    static void clickLink(const QString& linkText) {
        LocalDocumentBrowser* view = browser().getBrowser();
        // Finds the first occurrence of the text. The cursor is null when the page lacks it.
        const QTextCursor found = view->document()->find(linkText);
        ASSERT_FALSE(found.isNull()) << linkText.toStdString();
        QTextCursor middle(view->document());
        // Clicks the middle of the link text instead of an edge. A match from 10 to 20 puts the
        // cursor at 15.
        middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
        view->setTextCursor(middle);
        // Scrolls first so that the cursor rectangle used for the click lies in the viewport.
        view->ensureCursorVisible();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cursorRect(middle).center());
    }

    void openManual() {
        // Opens with no page or anchor. The exposure wait makes later clicks land on a mapped
        // window.
        HelpDialogFactory::createHelpDialog("HelpDialog", docDir, CONTENTS);
        ASSERT_NE(nullptr, dialog());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog()));
    }

    test::TempDir temp;
    std::string docDir;
};

TEST_F(HelpDialogTest, OpensAtTheTargetPageAndAnchor) {
    struct Case {
        std::string page;
        std::optional<std::string> anchor;
        QString selected;  // empty: nothing selected, nothing shown
        QString fragment;
    };
    const Case cases[] = {
        {"a-intro.html", "ApplicationWindow", "Introduction", "ApplicationWindow"},
        // Two top-level headings on the page: the last stays selected, the anchor is shown.
        {"b-usage.html", "UsageTarget", "More usage", "UsageTarget"},
        // Without an anchor the last heading's own anchor is shown.
        {"b-usage.html", std::nullopt, "More usage", "Moreusage"},
        // No top-level heading on the page: nothing selected, empty browser.
        {"c-plain.html", "PlainTarget", "", ""},
        {"missing.html", "Nowhere", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page + "#" + c.anchor.value_or("(none)"));
        // Each case asks for a new window, which replaces the one from the previous case.
        HelpDialogFactory::createHelpDialog("HelpDialog", docDir, CONTENTS, c.page, c.anchor);
        ASSERT_NE(nullptr, dialog());
        EXPECT_TRUE(dialog()->isVisible());
        EXPECT_FALSE(dialog()->isModal());
        EXPECT_EQ(QStringLiteral("Help"), dialog()->windowTitle());
        EXPECT_EQ(c.selected, selectedText());
        if (c.selected.isEmpty()) {
            // When nothing is selected, the browser must have no source at all.
            EXPECT_TRUE(source().isEmpty()) << source().toString().toStdString();
        } else {
            EXPECT_EQ(QString::fromStdString(c.page), source().fileName());
            EXPECT_EQ(c.fragment, source().fragment());
            EXPECT_FALSE(browser().getBrowser()->toPlainText().isEmpty());
        }
    }
}

TEST_F(HelpDialogTest, TheAnchorIsScrolledIntoView) {
    HelpDialogFactory::createHelpDialog("HelpDialog", docDir, CONTENTS, "a-intro.html",
                                        "ApplicationWindow");
    ASSERT_NE(nullptr, dialog());
    QScrollBar* bar = browser().getBrowser()->verticalScrollBar();
    // Polled, so a scroll that happens after createHelpDialog returns still passes.
    EXPECT_TRUE(UiTest::waitUntil([bar] { return bar->value() > 0; }));
}

TEST_F(HelpDialogTest, ASelectedHeadingIsShownAtTheTop) {
    openManual();
    struct Case {
        QString heading;
        std::function<void()> go;
    };
    // Each case names the heading expected after its action. The first case does nothing and
    // checks the state right after opening.
    const Case cases[] = {
        {QStringLiteral("Introduction"), [] {}},  // as the window opens
        {QStringLiteral("Details"), [] { selectHeading(QStringLiteral("Details")); }},
        {QStringLiteral("More usage"), [] { selectTopLevel(QStringLiteral("More usage")); }},
        {QStringLiteral("Introduction"), [] { dialog()->getHomeToolItem()->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading.toStdString());
        c.go();
        ASSERT_EQ(c.heading, selectedText());
        ASSERT_FALSE(source().fragment().isEmpty());
        const QRectF shown = headingOnScreen(c.heading);
        ASSERT_FALSE(shown.isEmpty());
        // Wholly in view, and the first thing in view unless the page ends above.
        const QRectF viewport = browser().getBrowser()->viewport()->rect();
        EXPECT_TRUE(viewport.contains(shown))
            << "heading at y " << shown.top() << ".." << shown.bottom() << ", viewport height "
            << viewport.height();
        const QScrollBar* bar = browser().getBrowser()->verticalScrollBar();
        // A top smaller than the heading's own height counts as being at the top. For example, top
        // 5 with height 20 passes, while top 300 passes only if the bar is at its maximum, where
        // the page cannot scroll further.
        EXPECT_TRUE(shown.top() < shown.height() || bar->value() == bar->maximum())
            << "heading at y " << shown.top() << ", scrolled " << bar->value() << " of "
            << bar->maximum();
    }
}

TEST_F(HelpDialogTest, HomeShowsTheFirstHeadingEvenWhenItIsSelectedAlready) {
    openManual();
    // A new window: collapsed tree, the sash at a quarter of the width.
    QTreeView* tree = browser().getTreeView();
    EXPECT_FALSE(tree->isExpanded(tree->model()->index(0, 0)));
    const QList<int> sizes = browser().getSash()->sizes();
    // The left pane must be about a quarter of the total, within 8 pixels. For example, sizes 200
    // and 600 give 800 against 800.
    EXPECT_NEAR(sizes[0] * 4, sizes[0] + sizes[1], 8);
    EXPECT_EQ(QStringLiteral("Introduction"), selectedText());
    EXPECT_EQ(QStringLiteral("a-intro.html"), source().fileName());
    EXPECT_EQ(QStringLiteral("Introduction"), source().fragment());
    EXPECT_FALSE(dialog()->getBackToolItem()->isEnabled());

    // A link leaves the page while the tree keeps its selection; Home brings the page back.
    clickLink(QStringLiteral("usage page"));
    ASSERT_EQ(QStringLiteral("b-usage.html"), source().fileName());
    ASSERT_EQ(QStringLiteral("Introduction"), selectedText());
    dialog()->getHomeToolItem()->click();
    EXPECT_EQ(QStringLiteral("a-intro.html"), source().fileName());
    EXPECT_EQ(QStringLiteral("Introduction"), source().fragment());

    // After another heading is selected, Home selects the first heading again and stays enabled.
    selectTopLevel(QStringLiteral("Usage"));
    dialog()->getHomeToolItem()->click();
    EXPECT_EQ(QStringLiteral("Introduction"), selectedText());
    EXPECT_TRUE(dialog()->getHomeToolItem()->isEnabled());
}

TEST_F(HelpDialogTest, BackAndForwardFollowTheHistory) {
    openManual();
    QToolButton* back = dialog()->getBackToolItem();
    QToolButton* forward = dialog()->getForwardToolItem();
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    selectTopLevel(QStringLiteral("Usage"));
    selectTopLevel(QStringLiteral("More usage"));
    EXPECT_EQ(QStringLiteral("Moreusage"), source().fragment());
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    // Each Back step returns to the previous page and enables Forward. At the first page, Back is
    // disabled and back() returns false.
    back->click();
    EXPECT_EQ(QStringLiteral("Usage"), source().fragment());
    EXPECT_TRUE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
    back->click();
    EXPECT_EQ(QStringLiteral("Introduction"), source().fragment());
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(browser().back());

    forward->click();
    EXPECT_EQ(QStringLiteral("Usage"), source().fragment());
    // A new page drops the forward history.
    selectTopLevel(QStringLiteral("Introduction"));
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_FALSE(browser().forward());
    EXPECT_TRUE(browser().back());
    EXPECT_EQ(QStringLiteral("Usage"), source().fragment());
}

TEST_F(HelpDialogTest, ARequestReplacesTheOpenWindow) {
    openManual();
    selectTopLevel(QStringLiteral("Usage"));
    ASSERT_TRUE(dialog()->getBackToolItem()->isEnabled());
    // A QPointer becomes null when the old dialog is deleted, so the test can wait for its
    // disposal.
    const QPointer<HelpDialog> first = dialog();

    // The "ReleaseNotesDialog" name gives the title "Release Notes". The new window starts with no
    // back history.
    HelpDialogFactory::createHelpDialog("ReleaseNotesDialog", docDir, CONTENTS, "a-intro.html",
                                        std::nullopt);
    ASSERT_NE(nullptr, dialog());
    EXPECT_NE(first.data(), dialog());
    EXPECT_EQ(QStringLiteral("Release Notes"), dialog()->windowTitle());
    EXPECT_FALSE(dialog()->getBackToolItem()->isEnabled());
    EXPECT_TRUE(UiTest::waitUntil([&first] { return first.isNull(); }));
    // Only one help window remains once the old one is gone.
    EXPECT_EQ(1, UiTest::topLevels<HelpDialog>().size());

    // Closed by its OK button, the window is forgotten; the next request builds a new one.
    ASSERT_TRUE(UiTest::clickLater(dialog(), QStringLiteral("OK")));
    EXPECT_TRUE(UiTest::waitUntil([] { return dialog() == nullptr; }));
    openManual();
    EXPECT_EQ(QStringLiteral("Help"), dialog()->windowTitle());
}

TEST_F(HelpDialogTest, ABrokenContentsFileReportsTheProblemAndLeavesNoWindow) {
    const fs::path broken = temp.path() / "broken";
    fs::create_directories(broken);
    // Three malformed contents files plus one that does not exist. Each must raise exactly one
    // problem report.
    writeFile(broken / "malformed.xml", "<heading><heading><text>Open</text></heading>");
    writeFile(broken / "notheading.xml", "<contents><heading/></contents>");
    writeFile(broken / "emptytext.xml",
              "<heading><heading><text></text><level>1</level></heading></heading>");
    for (const std::string file :
         {"malformed.xml", "notheading.xml", "emptytext.xml", "missing.xml"}) {
        SCOPED_TRACE(file);
        // A working window is opened first to show that a broken request also removes the window
        // that was already open.
        openManual();
        const QPointer<HelpDialog> open = dialog();
        // A new closer for each case, so reports() counts only this case's report.
        ProblemReportCloser closer;
        HelpDialogFactory::createHelpDialog("HelpDialog", broken.string() + "/", file,
                                            "a-intro.html", "Introduction");
        EXPECT_EQ(1, closer.reports());
        EXPECT_EQ(nullptr, dialog());
        EXPECT_TRUE(UiTest::waitUntil([&open] { return open.isNull(); }));
        EXPECT_TRUE(UiTest::topLevels<HelpDialog>().isEmpty());
    }
}

TEST_F(HelpDialogTest, LinksOutsideTheDocumentAreNotShown) {
    UrlRecorder desktop;
    // Sends http addresses to the recorder instead of the desktop. The handler is unset again
    // below so it does not outlast the test.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &desktop, "open");
    test::LogCapture log;
    openManual();
    const QUrl start = source();

    // Each refused or handed-over link must leave the page unchanged, show nothing from
    // outside.html, and add no history entry.
    for (const QString& link : {QStringLiteral("parent page"), QStringLiteral("system file"),
                                QStringLiteral("ftp page"), QStringLiteral("web page")}) {
        SCOPED_TRACE(link.toStdString());
        clickLink(link);
        EXPECT_EQ(start, source());
        EXPECT_FALSE(browser().getBrowser()->toPlainText().contains(QStringLiteral("Outside")));
        EXPECT_FALSE(dialog()->getBackToolItem()->isEnabled());
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    // The web address went to the desktop; the three others were refused and logged.
    ASSERT_EQ(1, desktop.urls.size());
    EXPECT_EQ(QUrl(QStringLiteral("http://127.0.0.1:9/maravane/help")), desktop.urls.front());
    int refused = 0;
    // Counts the warnings with this prefix; the three refused links must log one each.
    for (const std::string& line : log.messages("WARN")) {
        refused += line.starts_with("setSource: outside the document") ? 1 : 0;
    }
    EXPECT_EQ(3, refused);

    // A link inside the folder is followed.
    clickLink(QStringLiteral("usage page"));
    EXPECT_EQ(QStringLiteral("b-usage.html"), source().fileName());
}

TEST_F(HelpDialogTest, AContentsFileCannotLeadOutsideItsFolder) {
    // A heading whose page lies beside the folder, not in it.
    writeFile(fs::path(docDir) / "escape.xml",
              "<heading><heading><text>Escape</text><anchor>x</anchor>"
              "<fileName>../outside.html</fileName><level>1</level></heading></heading>");
    test::LogCapture log;
    HelpDialogFactory::createHelpDialog("HelpDialog", docDir, "escape.xml");
    ASSERT_NE(nullptr, dialog());
    EXPECT_EQ(QStringLiteral("Escape"), selectedText());
    // The heading is still selected, but its page is refused with a warning and nothing is shown.
    EXPECT_TRUE(source().isEmpty());
    EXPECT_FALSE(browser().getBrowser()->toPlainText().contains(QStringLiteral("Outside")));
    EXPECT_FALSE(log.messages("WARN").empty());
}

TEST_F(HelpDialogTest, HelpRequestsOfTheContentManagerOpenTheWindow) {
    // Makes the factory the opener that HelpContentManager calls. It is reset to nullptr at the
    // end so later tests are not affected.
    HelpDialogFactory::installHelpWindowOpener();
    help::HelpContentManager::openHelpWindow(
        {"HelpDialog", docDir, CONTENTS, std::string("b-usage.html"), std::string("UsageTarget")});
    ASSERT_NE(nullptr, dialog());
    EXPECT_EQ(QStringLiteral("UsageTarget"), source().fragment());
    // With no page or anchor, the new window selects the first heading.
    help::HelpContentManager::openHelpWindow({"ReleaseNotesDialog", docDir, CONTENTS, {}, {}});
    ASSERT_NE(nullptr, dialog());
    EXPECT_EQ(QStringLiteral("Release Notes"), dialog()->windowTitle());
    EXPECT_EQ(QStringLiteral("Introduction"), selectedText());
    help::HelpContentManager::setHelpWindowOpener(nullptr);
}

TEST_F(HelpDialogTest, ARequestFromAnotherThreadIsServedOnTheUiThread) {
    std::atomic<bool> done = false;
    std::thread requester([&] {
        HelpDialogFactory::createHelpDialog("HelpDialog", docDir, CONTENTS, "b-usage.html",
                                            "UsageTarget");
        done = true;
    });
    // The UI thread keeps handling events while polling, which lets it serve the request. Joining
    // before the assertion means a failure never leaves the thread unjoined.
    const bool served = UiTest::waitUntil([&done] { return done.load(); });
    requester.join();
    ASSERT_TRUE(served);
    ASSERT_NE(nullptr, dialog());
    // The window belongs to the test's own thread, not to the thread that asked for it.
    EXPECT_EQ(QThread::currentThread(), dialog()->thread());
    EXPECT_EQ(QStringLiteral("UsageTarget"), source().fragment());
}

TEST(BrowserActionTest, RejectsAMissingWindow) {
    try {
        // Constructing with a null window must throw NullPointerError whose message is
        // "helpDialog".
        BrowserBackAction action(nullptr);
        FAIL() << "no error";
    } catch (const util::NullPointerError& e) {
        EXPECT_STREQ("helpDialog", e.what());
    }
}

}  // namespace
}  // namespace dunmerrow::lib::ui::dialog::helpdialog

#include "HelpDialogTest.moc"
