/*
 * Tests the static help content manager: turning a help-target name into a handle, opening the
 * help window for a handle, wiring Help buttons and F1 on controls, and the state a failed set-up
 * leaves behind. Most tests build a HelpContents, which writes a target list into a temporary
 * folder and sets the manager up on it. They also build a RecordingHelpWindow, which swaps in a
 * window opener that stores each request. Both put the old state back in their destructors, so
 * their lifetimes bracket each test. LogCapture gathers logged lines by level, and the tests
 * compare those lines word for word.
 */
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lib/ui/help/HelpTestSupport.h"
#include "lib/ui/help/PerformHelpListener.h"
#include "lib/util/IllegalStateError.h"
#include "lib/util/SystemProperties.h"
#include "support/MemoryAppender.h"

namespace dunmerrow::lib::ui::help {
namespace {

using test::LogCapture;
using test::ui::HelpContents;
using test::ui::RecordingHelpWindow;
using util::SystemProperties;

// The warning logged each time "Nowhere" fails to resolve. Whole lines are compared, so any change
// to the manager's wording must be matched here.
const std::string NOT_FOUND = "createHelpContentRef: referenceName[Nowhere] not found.";

TEST(HelpContentManagerTest, AKnownTargetOpensTheHelpWindowAtItsPageAndAnchor) {
    HelpContents contents;
    RecordingHelpWindow window;
    LogCapture log;

    // "UpdatesDialog" is in the list HelpContents writes, mapped to updates.html. The handle's
    // text is checked only by its prefix, through rfind at position 0.
    auto ref = HelpContentManager::createHelpContentRef("UpdatesDialog");
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->toString().rfind("HelpContentRef[ contentRef[", 0), 0u) << ref->toString();
    // One call gives one request carrying the dialog name and file names passed at set-up, the
    // folder value, the target's page, and the reference name as the anchor.
    HelpContentManager::performHelp(ref);

    ASSERT_EQ(window.requests.size(), 1u);
    const auto& request = window.requests[0];
    EXPECT_EQ(request.dialogName, "HelpDialog");
    EXPECT_EQ(request.documentDirName, contents.directory());
    EXPECT_EQ(request.contentHeadingsFileName, "headings.xml");
    EXPECT_EQ(request.documentFileName, "updates.html");
    EXPECT_EQ(request.anchor, "UpdatesDialog");
    // Each performHelp logs exactly one DEBUG line, which names the handle by its toString.
    EXPECT_EQ(log.messages("DEBUG"),
              std::vector<std::string>{"performHelp: helpContentRef[" + ref->toString() + "]"});
}

TEST(HelpContentManagerTest, AnUnknownNameGivesNoHandleAndWarnsAtEachRequest) {
    HelpContents contents;
    RecordingHelpWindow window;
    LogCapture log;

    // Two lookups give two warnings, so a failed name is looked up again each time rather than
    // remembered.
    EXPECT_EQ(HelpContentManager::createHelpContentRef("Nowhere"), nullptr);
    EXPECT_EQ(HelpContentManager::createHelpContentRef("Nowhere"), nullptr);
    EXPECT_EQ(log.messages("WARN"), (std::vector<std::string>{NOT_FOUND, NOT_FOUND}));

    // A Help button and a control bound to such a name get no help at all.
    QWidget control;
    QPushButton button(&control);
    // The name is resolved when the widget is bound. With no handle, no PerformHelpListener child
    // is attached to either widget, so the click below reaches no window.
    HelpContentManager::addButtonHelpSelection(&button, "Nowhere");
    HelpContentManager::addControlHelpSelection(&control, "Nowhere");
    EXPECT_TRUE(button.findChildren<PerformHelpListener*>().isEmpty());
    EXPECT_TRUE(control.findChildren<PerformHelpListener*>().isEmpty());
    button.click();
    EXPECT_TRUE(window.requests.empty());
}

TEST(HelpContentManagerTest, NothingResolvesOrOpensBeforeSetupOrForANullHandle) {
    // Puts the manager into the not-set-up state before any HelpContents exists in this test.
    HelpContents::tearDownManager();
    RecordingHelpWindow window;
    LogCapture log;

    EXPECT_FALSE(HelpContentManager::isSetupComplete());
    EXPECT_EQ(HelpContentManager::createHelpContentRef("UpdatesDialog"), nullptr);
    QPushButton button;
    HelpContentManager::addButtonHelpSelection(&button, "UpdatesDialog");
    button.click();

    // Before set-up, lookup, binding and clicking are all silent; unlike an unknown name after
    // set-up, no warning is logged.
    EXPECT_TRUE(log.messages().empty()) << log.messages().front();

    HelpContents contents;
    log.reset();
    // A null handle after set-up opens nothing and logs nothing, not even the DEBUG line that a
    // real handle gives.
    HelpContentManager::performHelp(nullptr);
    EXPECT_TRUE(window.requests.empty());
    EXPECT_TRUE(log.messages().empty()) << log.messages().front();
}

TEST(HelpContentManagerTest, ButtonAndF1LeadToTheSameWindowCallEachWithItsOwnLine) {
    HelpContents contents;
    RecordingHelpWindow window;

    // The field and the button are children of control, so F1 pressed in the field can reach the
    // help bound to control.
    QWidget control;
    auto* layout = new QVBoxLayout(&control);
    auto* field = new QLineEdit(&control);
    auto* button = new QPushButton("Help", &control);
    layout->addWidget(field);
    layout->addWidget(button);
    HelpContentManager::addButtonHelpSelection(button, "UpdatesDialog");
    HelpContentManager::addControlHelpSelection(&control, "UpdatesDialog");
    control.show();
    control.activateWindow();
    // Key events go to the focused widget of the active window, so the window must be active
    // before setFocus and keyClick.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
    field->setFocus();

    // Capture starts after binding, so only the lines from the two requests are counted.
    LogCapture log;
    button->click();
    // F1 on a widget inside the bound control.
    QTest::keyClick(field, Qt::Key_F1);

    ASSERT_EQ(window.requests.size(), 2u);
    for (const auto& request : window.requests) {
        EXPECT_EQ(request.documentFileName, "updates.html");
        EXPECT_EQ(request.anchor, "UpdatesDialog");
    }
    const auto lines = log.messages("DEBUG");
    // Two lines per request. The line naming the path (widgetSelected for the button,
    // helpRequested for F1) comes first, so these lines sit at positions 0 and 2.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("widgetSelected: helpContentRef[HelpContentRef[", 0), 0u) << lines[0];
    EXPECT_EQ(lines[2].rfind("helpRequested: helpContentRef[HelpContentRef[", 0), 0u) << lines[2];
}

TEST(HelpContentManagerTest, FailedSetupLeavesTheManagerNotSetUp) {
    HelpContents contents;
    ASSERT_TRUE(HelpContentManager::isSetupComplete());

    struct Case {
        const char* what;
        const char* missingProperty;  // null: every property set
        const char* listName;
    };
    // Three cases unset one property each. The last two keep every property set but point the list
    // property at a file that is missing or malformed.
    const std::vector<Case> cases = {
        {"folder property unset", HelpContents::DIR_PROPERTY, "refs.xml"},
        {"contents property unset", HelpContents::HEADINGS_PROPERTY, "refs.xml"},
        {"list property unset", HelpContents::LIST_PROPERTY, "refs.xml"},
        {"list file missing", nullptr, "missing.xml"},
        {"list file malformed", nullptr, "broken.xml"},
    };
    // An unclosed element, written into the temporary folder so that the "broken.xml" case has
    // something to fail on.
    std::ofstream(contents.directory() + "broken.xml") << "<contentRefList><contentRef>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set up again first, so each case starts from a working manager.
        SystemProperties::setProperty(HelpContents::DIR_PROPERTY, contents.directory());
        SystemProperties::setProperty(HelpContents::HEADINGS_PROPERTY, "headings.xml");
        SystemProperties::setProperty(HelpContents::LIST_PROPERTY, "refs.xml");
        // A working set-up at the start of each case shows that the failing set-up itself is what
        // clears the set-up flag at the end.
        HelpContentManager::setup("HelpDialog", HelpContents::DIR_PROPERTY,
                                  HelpContents::HEADINGS_PROPERTY, HelpContents::LIST_PROPERTY);
        ASSERT_TRUE(HelpContentManager::isSetupComplete());

        SystemProperties::setProperty(HelpContents::LIST_PROPERTY, c.listName);
        if (c.missingProperty != nullptr) {
            // With a property unset, setup throws NullPointerError whose message is that
            // property's name.
            SystemProperties::clearProperty(c.missingProperty);
            try {
                HelpContentManager::setup("HelpDialog", HelpContents::DIR_PROPERTY,
                                          HelpContents::HEADINGS_PROPERTY,
                                          HelpContents::LIST_PROPERTY);
                ADD_FAILURE() << "setup did not fail";
            } catch (const util::NullPointerError& error) {
                EXPECT_STREQ(error.what(), c.missingProperty);
            }
        } else {
            // With every property set, a missing or malformed list surfaces as IllegalStateError.
            // rethrow_if_nested throws the read error held inside it, which EXPECT_THROW then
            // sees.
            try {
                HelpContentManager::setup("HelpDialog", HelpContents::DIR_PROPERTY,
                                          HelpContents::HEADINGS_PROPERTY,
                                          HelpContents::LIST_PROPERTY);
                ADD_FAILURE() << "setup did not fail";
            } catch (const util::IllegalStateError& error) {
                // The read failure travels along as the cause.
                EXPECT_THROW(std::rethrow_if_nested(error), std::exception);
            }
        }
        EXPECT_FALSE(HelpContentManager::isSetupComplete());
        // After a failed set-up, lookups give no handle even for a name the list holds.
        EXPECT_EQ(HelpContentManager::createHelpContentRef("UpdatesDialog"), nullptr);
    }
}

TEST(HelpContentManagerTest, TheFolderValueIsJoinedToTheListNameWithoutASeparator) {
    HelpContents contents;
    std::string folder = contents.directory();
    // Removes the trailing "/" that directory() adds. The folder value must end with its
    // separator, because set-up fails once it is gone.
    folder.pop_back();
    SystemProperties::setProperty(HelpContents::DIR_PROPERTY, folder);
    // "<folder>refs.xml" names a file beside the folder, which does not exist.
    EXPECT_THROW(
        HelpContentManager::setup("HelpDialog", HelpContents::DIR_PROPERTY,
                                  HelpContents::HEADINGS_PROPERTY, HelpContents::LIST_PROPERTY),
        util::IllegalStateError);
}

TEST(HelpContentManagerTest, WithoutAHelpWindowARequestIsLoggedAndDropped) {
    HelpContents contents;
    // setHelpWindowOpener returns the opener it replaces, so the old one can be put back at the
    // end. With no opener, the request is logged once as a warning and goes nowhere.
    auto previous = HelpContentManager::setHelpWindowOpener(nullptr);
    LogCapture log;
    HelpContentManager::performHelp(HelpContentManager::createHelpContentRef("UpdatesDialog"));
    EXPECT_EQ(log.messages("WARN").size(), 1u);
    HelpContentManager::setHelpWindowOpener(previous);
}

// PerformHelpListener refuses a null handle as it is built, naming the parameter in the error.
TEST(PerformHelpListenerTest, ANullHandleIsRejected) {
    try {
        PerformHelpListener listener(nullptr);
        FAIL() << "no error";
    } catch (const util::NullPointerError& error) {
        EXPECT_STREQ(error.what(), "helpContentRef");
    }
}

}  // namespace
}  // namespace dunmerrow::lib::ui::help
