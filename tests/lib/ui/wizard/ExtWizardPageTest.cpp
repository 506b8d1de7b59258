/*
 * Checks that an ExtWizardPage looks up its help target in the help contents when it is built.
 * With contents set up and a known target, the page gets a handle, and performHelp sends one
 * request at that target. Without contents, or with an unknown target, the page has no handle and
 * performHelp sends nothing. LogCapture shows that an unknown target logs one warning while a
 * torn-down manager stays silent.
 */
#include <gtest/gtest.h>

#include <QPixmap>

#include <string>
#include <vector>

#include "lib/ui/help/HelpTestSupport.h"
#include "lib/ui/wizard/ExtWizardPage.h"
#include "support/MemoryAppender.h"

namespace dunmerrow::lib::ui {
namespace {

using test::LogCapture;
using test::ui::HelpContents;
using test::ui::RecordingHelpWindow;

// Takes over the base constructors unchanged, so the test can build plain pages.
class WizardPage : public wizard::ExtWizardPage {
public:
    using ExtWizardPage::ExtWizardPage;
};

TEST(PageHelpTest, AWizardPageOpensHelpAtItsTarget) {
    HelpContents contents;
    RecordingHelpWindow help;
    // The last argument is the help target that is looked up in the contents.
    WizardPage page("RestPage", "Rest Breaks", QPixmap(), "WizardPage.RestPreferencePage");
    EXPECT_EQ(page.title(), "Rest Breaks");
    ASSERT_NE(page.getHelpContentRef(), nullptr);
    page.performHelp();
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].anchor, "WizardPage.RestPreferencePage");
}

TEST(PageHelpTest, WizardPagesWithoutATargetHaveNoHelp) {
    RecordingHelpWindow help;
    {
        // Not set up: no handle, and no warning either.
        HelpContents::tearDownManager();
        LogCapture log;
        WizardPage page("RestPage", "Rest Breaks", QPixmap(), "WizardPage.RestPreferencePage");
        EXPECT_EQ(page.getHelpContentRef(), nullptr);
        page.performHelp();
        EXPECT_TRUE(log.messages("WARN").empty());
    }
    HelpContents contents;
    LogCapture log;
    WizardPage wizardPage("Unknown", "Unknown", QPixmap(), "WizardPage.Unknown");
    EXPECT_EQ(wizardPage.getHelpContentRef(), nullptr);
    // The warning is logged once, when the page is built, and names the unknown target.
    EXPECT_EQ(log.messages("WARN"),
              (std::vector<std::string>{
                  "createHelpContentRef: referenceName[WizardPage.Unknown] not found."}));
    wizardPage.performHelp();
    EXPECT_TRUE(help.requests.empty());
}

}  // namespace
}  // namespace dunmerrow::lib::ui
