/*
 * Tests the button row and help behaviour of ExtPreferencePage through a small subclass that
 * counts its performDefaults and performOk calls. A page takes its help-target name from its
 * constructor. With a HelpContents list and a RecordingHelpWindow in place, the tests check that
 * the name turns into a window request, and that performHelp and F1 open the target before the
 * page's own What's This event arrives. They also check that a page without a name, or one told to
 * drop Defaults and Apply, is built without those buttons.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "lib/ui/help/HelpTestSupport.h"
#include "lib/ui/preference/ExtPreferencePage.h"
#include "support/MemoryAppender.h"
#include "support/ui/UiTest.h"

namespace dunmerrow::lib::ui {
namespace {

using test::LogCapture;
using test::ui::HelpContents;
using test::ui::RecordingHelpWindow;
using test::ui::UiTest;

// A minimal concrete page whose counters show which base-class buttons reached which overrides.
class PreferencePage : public preference::ExtPreferencePage {
public:
    using ExtPreferencePage::ExtPreferencePage;
    int defaults = 0;
    int oks = 0;
    // Returning true reports success. Only the count matters here: it shows that Apply ends in
    // exactly one performOk.
    bool performOk() override {
        ++oks;
        return true;
    }

protected:
    // The base class needs a contents widget to build the page; a plain label is enough.
    QWidget* createContents(QWidget* parent) override { return new QLabel("contents", parent); }
    void performDefaults() override { ++defaults; }
};

TEST(PageHelpTest, PreferencePagesWithoutATargetHaveNoHelp) {
    RecordingHelpWindow help;
    HelpContents contents;
    LogCapture log;
    PreferencePage preferencePage("PreferencePage.Unknown");
    // Building the control looks the unknown name up twice, and each failed lookup logs its own
    // identical warning.
    preferencePage.createControl();
    EXPECT_EQ(log.messages("WARN"),
              (std::vector<std::string>{
                  "createHelpContentRef: referenceName[PreferencePage.Unknown] not found.",
                  "createHelpContentRef: referenceName[PreferencePage.Unknown] not found."}));
    // The Help button is there; pressing it does nothing.
    ASSERT_NE(preferencePage.getHelpButton(), nullptr);
    preferencePage.getHelpButton()->click();
    // With no target behind the name, neither the button nor a direct performHelp call reaches the
    // window.
    preferencePage.performHelp();
    EXPECT_TRUE(help.requests.empty());
}

TEST(PageHelpTest, APreferencePageShowsHelpThenItsOwnButtons) {
    HelpContents contents;
    RecordingHelpWindow help;
    PreferencePage page("PreferencePage.RestPreferencePage");
    page.setDescription("Rest break settings");
    page.createControl();
    page.show();
    // Button positions only hold their laid-out values once the page is shown and exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    QAbstractButton* helpButton = page.getHelpButton();
    ASSERT_NE(helpButton, nullptr);
    EXPECT_EQ(helpButton->text(), "Help");
    ASSERT_NE(page.getDefaultsButton(), nullptr);
    ASSERT_NE(page.getApplyButton(), nullptr);
    // Help comes first in the row.
    EXPECT_LT(helpButton->x(), page.getDefaultsButton()->x());
    // The row then runs Help, Defaults, Apply from left to right.
    EXPECT_LT(page.getDefaultsButton()->x(), page.getApplyButton()->x());

    helpButton->click();
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].anchor, "PreferencePage.RestPreferencePage");
    EXPECT_EQ(help.requests[0].documentFileName, "rest.html");

    page.getDefaultsButton()->click();
    // Defaults reaches performDefaults and Apply reaches performOk, once each.
    page.getApplyButton()->click();
    EXPECT_EQ(page.defaults, 1);
    EXPECT_EQ(page.oks, 1);
}

// Records, at each What's This help event the watched widget receives, how many help-window
// requests had been made by then.
class PageHelpRecorder : public QObject {
public:
    explicit PageHelpRecorder(const RecordingHelpWindow& help) : help_(help) {}
    std::vector<std::size_t> requestsAtPageHelp;

protected:
    // Notes the request count at each WhatsThis event. Passing the event on to the base filter,
    // which does not consume it, lets the page still handle its own help.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WhatsThis) {
            requestsAtPageHelp.push_back(help_.requests.size());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Held by reference, so the recorder must not outlive the RecordingHelpWindow it reads.
    const RecordingHelpWindow& help_;
};

TEST(PageHelpTest, PreferencePageHelpOpensTheTargetThenGivesThePageItsOwnHelp) {
    HelpContents contents;
    RecordingHelpWindow help;
    PreferencePage page("PreferencePage.RestPreferencePage");
    page.createControl();
    PageHelpRecorder recorder(help);
    page.installEventFilter(&recorder);

    page.performHelp();
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].anchor, "PreferencePage.RestPreferencePage");
    // A value of 1 means the window request had already been made when the page's What's This
    // event arrived.
    EXPECT_EQ(recorder.requestsAtPageHelp, std::vector<std::size_t>{1});

    // F1 takes the same two steps.
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // F1 goes to the focused Apply button inside the active page and travels up to the page's
    // help.
    QTest::keyClick(page.getApplyButton(), Qt::Key_F1);
    EXPECT_EQ(help.requests.size(), 2u);
    EXPECT_EQ(recorder.requestsAtPageHelp, (std::vector<std::size_t>{1, 2}));

    // Without a target the page still gets its own help.
    PreferencePage anonymous;
    anonymous.createControl();
    PageHelpRecorder anonymousRecorder(help);
    anonymous.installEventFilter(&anonymousRecorder);
    anonymous.performHelp();
    EXPECT_EQ(help.requests.size(), 2u);
    // The count stays at 2, so no window request was made, yet the WhatsThis event still reached
    // the page.
    EXPECT_EQ(anonymousRecorder.requestsAtPageHelp, std::vector<std::size_t>{2});
}

TEST(PageHelpTest, APageCanLeaveOutDefaultsAndApply) {
    PreferencePage page("PreferencePage.RestPreferencePage");
    // This call comes before createControl, so the row is built without Defaults and Apply.
    page.noDefaultAndApplyButton();
    page.createControl();
    EXPECT_EQ(page.getDefaultsButton(), nullptr);
    EXPECT_EQ(page.getApplyButton(), nullptr);
    EXPECT_EQ(UiTest::findButton(&page, "Apply"), nullptr);
    EXPECT_NE(UiTest::findButton(&page, "Help"), nullptr);

    PreferencePage anonymous;
    anonymous.createControl();
    // A page with no name gets no Help button. An unknown name, as in the first test, still gets
    // one.
    EXPECT_EQ(anonymous.getHelpButton(), nullptr);
}

}  // namespace
}  // namespace dunmerrow::lib::ui
