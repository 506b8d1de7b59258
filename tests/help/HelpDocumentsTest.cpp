/*
 * Checks the built help documents against every name the program asks help for. helpTargets
 * rebuilds those names from the same constants the windows, dialogs, wizard pages and settings
 * pages use. The first test looks each name up in the manual's content reference list and checks
 * that the page it names exists next to that list. The second test checks that both the manual and
 * the release notes have a non-empty contents tree and a style sheet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AppConstants.h"
#include "lib/ui/reader/ContentRefProviderImpl.h"
#include "lib/ui/reader/ContentsTable.h"
#include "lib/util/Resources.h"
#include "model/scheduler/RestType.h"

namespace dunmerrow::maravane {
namespace {

namespace fs = std::filesystem;
using model::scheduler::RestType;

// Every name under which a window, dialog, wizard page or settings page asks for context help.
std::vector<std::string> helpTargets() {
    std::vector<std::string> targets = {AppConstants::APPLICATION_WINDOW,
                                        AppConstants::UPDATES_DIALOG};
    for (const RestType* type : {&RestType::REST, &RestType::MICRO_REST}) {
        // Rest dialogs are named after their rest type, one per type: the type's name followed by
        // "Dialog".
        targets.push_back(type->getName() + "Dialog");
    }
    // The welcome page exists only in the wizard, so its name is written out here and is left out
    // of the settings pages below.
    for (const char* page : {"WelcomeWizardPage", AppConstants::USAGE_PAGE, AppConstants::REST_PAGE,
                             AppConstants::MICRO_REST_PAGE, AppConstants::GENERAL_PAGE}) {
        targets.push_back(std::string("WizardPage.") + page);
    }
    for (const char* page : {AppConstants::USAGE_PAGE, AppConstants::REST_PAGE,
                             AppConstants::MICRO_REST_PAGE, AppConstants::GENERAL_PAGE}) {
        targets.push_back(std::string("PreferencePage.") + page);
    }
    return targets;
}

TEST(HelpDocumentsTest, TheBuiltManualListsEveryHelpTargetOfTheProgram) {
    const fs::path list = lib::util::Resources::dataFolder() / "usermanual" / "contentRefList.xml";
    // Stops the test if the list is not in the data folder, instead of reporting a failure for
    // every target.
    ASSERT_TRUE(fs::is_regular_file(list)) << list;
    const lib::ui::reader::ContentRefProviderImpl provider(list.string());
    for (const std::string& target : helpTargets()) {
        const auto ref = provider.getContentRef(target);
        ASSERT_NE(ref, nullptr) << target;
        ASSERT_TRUE(ref->getDocumentFileName().has_value()) << target;
        // The file name is relative to the list's folder, so a reference to a page that was not
        // built fails here, with its target named.
        EXPECT_TRUE(fs::is_regular_file(list.parent_path() / *ref->getDocumentFileName()))
            << target;
    }
}

TEST(HelpDocumentsTest, BothDocumentsHaveAContentsTreeWithItsStyleSheet) {
    for (const char* document : {"usermanual", "releasenotes"}) {
        const fs::path folder = lib::util::Resources::dataFolder() / document;
        lib::ui::reader::ContentsTable contents((folder / "contentHeadings.xml").string());
        // Only the root's direct children are checked; an empty list means the headings file was
        // read but holds no headings.
        EXPECT_FALSE(contents.getRootHeading()->getChildHeadings().empty()) << document;
        EXPECT_TRUE(fs::is_regular_file(folder / "help.css")) << document;
    }
}

}  // namespace
}  // namespace dunmerrow::maravane
