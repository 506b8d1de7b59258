/*
 * Drives the setup wizard through its buttons and checks what reaches a preference store kept on a
 * file in a temporary folder. The fixture starts each test with a fresh SettingsStore. open()
 * builds SetupWizard on that store, passes a reporter that collects errors into reports_, shows
 * the wizard and waits until it is exposed. Tests then press Finish, Cancel, Next, Back or Help
 * and compare the memory store, a reload of the saved file, change events, log lines and help
 * requests with what the pages were given. Any replacement of settings_ must happen before open(),
 * because the wizard is built on the store held at that moment.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <QWizard>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "lib/ui/help/HelpTestSupport.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/wizard/ExtWizardPage.h"
#include "lib/util/IoError.h"
#include "support/MemoryAppender.h"
#include "support/ui/UiTest.h"
#include "view/dialog/setupwizard/SetupWizard.h"
#include "view/page/SettingsTestSupport.h"

namespace dunmerrow::maravane::view::dialog::setupwizard {
namespace {

using dunmerrow::test::ui::UiTest;
using test::KeyValue;
using test::SettingsStore;

// Records the errors handed to the reporter.
struct Reports {
    std::vector<std::string> errors;
    // The returned function captures this, so this Reports must outlive every wizard given the
    // function.
    SetupWizard::ErrorReporter reporter() {
        return [this](const std::exception& error) {
            // The prefix is "IoError: " when the dynamic type is lib::util::IoError or derives
            // from it, and "other: " otherwise, so a test can check the kind with a prefix match.
            errors.push_back(std::string(dynamic_cast<const lib::util::IoError*>(&error) != nullptr
                                             ? "IoError: "
                                             : "other: ") +
                             error.what());
        };
    }
};

class SetupWizardTest : public ::testing::Test {
protected:
    void open() {
        wizard_ = std::make_unique<SetupWizard>(settings_->store(), reports_.reporter());
        wizard_->show();
        // A failed assertion here returns only from open(); the calling test goes on, and its
        // later checks then fail on their own.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard_.get()));
    }
    QAbstractButton* button(QWizard::WizardButton which) { return wizard_->button(which); }

    // Held by pointer so a test can swap in SettingsStore::unsaveable() or a new store for each
    // loop pass.
    std::unique_ptr<SettingsStore> settings_ = std::make_unique<SettingsStore>();
    Reports reports_;
    // Declared after reports_, so the wizard is destroyed first and never calls a reporter whose
    // Reports is gone.
    std::unique_ptr<SetupWizard> wizard_;
};

// Page order, texts and images; Finish and Help on every page, Back and Next walking the pages.
TEST_F(SetupWizardTest, PagesComeInOrderWithTheirTextsAndFinishEverywhere) {
    open();
    EXPECT_EQ(wizard_->windowTitle(), "Setup Wizard");
    struct Page {
        QString title;
        QString subTitle;
        std::string image;
        std::string pageId;
    };
    const Page pages[] = {
        {"Welcome", "", "/image/dialog/maravanedialog.png", "WizardPage.WelcomeWizardPage"},
        {"Rest Monitoring", "Specify how Maravane decides when to remind you of rests",
         "/image/dialog/rest_monitor_75.png", "WizardPage.UsagePreferencePage"},
        {"Rest Breaks", "Specify your preferences for taking rest breaks",
         "/image/dialog/time_75.png", "WizardPage.RestPreferencePage"},
        {"Microrests", "Specify your preferences for taking microrests",
         "/image/dialog/micro_rest_75.png", "WizardPage.MicroRestPreferencePage"},
        {"General", "Specify overall application operation", "/image/dialog/conf_75.png",
         "WizardPage.GeneralPreferencePage"},
    };
    ASSERT_EQ(wizard_->pageIds().size(), 5);
    const char* shots[] = {"wizard-welcome", "wizard-usage", "wizard-rest", "wizard-microrest",
                           "wizard-general"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(pages[i].title.toStdString());
        // qobject_cast yields null when the current page is not an ExtWizardPage; the next
        // assertion then stops the pass before the calls that follow.
        auto* page = qobject_cast<lib::ui::wizard::ExtWizardPage*>(wizard_->currentPage());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->title(), pages[i].title);
        EXPECT_EQ(page->objectName(), pages[i].title);
        EXPECT_EQ(page->subTitle().trimmed(), pages[i].subTitle);
        EXPECT_EQ(page->getPageIdent(), pages[i].pageId);
        EXPECT_EQ(page->pixmap(QWizard::LogoPixmap).toImage(),
                  lib::ui::resource::ImageManager::getImageDescriptor(pages[i].image).toImage());
        EXPECT_TRUE(button(QWizard::FinishButton)->isVisible());
        EXPECT_TRUE(button(QWizard::FinishButton)->isEnabled());
        EXPECT_TRUE(button(QWizard::HelpButton)->isVisible());
        // Back is enabled from the second page on and disabled only on the welcome page.
        EXPECT_EQ(button(QWizard::BackButton)->isEnabled(), i > 0);
        test::saveShot(wizard_.get(), shots[i]);
        // The last page (i == 4) is not left, so the loop ends on General and the Back click below
        // starts from there.
        if (i < 4) {
            button(QWizard::NextButton)->click();
        }
    }
    button(QWizard::BackButton)->click();
    EXPECT_EQ(wizard_->currentPage()->title(), "Microrests");
    wizard_->reject();
}

// Every page is made when the wizard opens, so Finish on the welcome page writes them all,
// among them the first items shown for stored times the lists lack, and saves the file.
TEST_F(SetupWizardTest, FinishOnTheWelcomePageWritesEveryPageAndSaves) {
    // Neither 50 nor 20 is among the items of its combo box, so the pages must fall back to the
    // first item: 120 for usage time and 60 for microrest time.
    settings_->store().setValue(test::keys::USAGE_TIME, 50);
    settings_->store().setValue(test::keys::MICRO_REST_TIME, 20);
    // Made before open() so that warnings raised while the pages are built are captured.
    dunmerrow::test::LogCapture log;
    open();
    // Both warnings come as the wizard opens, before any page is visited.
    EXPECT_EQ(log.messages("WARN"), (std::vector<std::string>{"Invalid usage time supplied [50]",
                                                              "Invalid rest time supplied [20]"}));
    button(QWizard::FinishButton)->click();

    EXPECT_FALSE(wizard_->isVisible());
    EXPECT_EQ(wizard_->result(), QDialog::Accepted);
    // 120 and 60 are the first items of the two lists, written back although no page after the
    // welcome page was shown.
    EXPECT_EQ(settings_->store().getInt(test::keys::USAGE_TIME), 120);
    EXPECT_EQ(settings_->store().getInt(test::keys::MICRO_REST_TIME), 60);
    ASSERT_TRUE(settings_->fileExists());
    // A second store loaded from the file, showing that the values reached the disk and not only
    // memory.
    auto saved = settings_->reload();
    EXPECT_EQ(saved->getInt(test::keys::USAGE_TIME), 120);
    EXPECT_EQ(saved->getInt(test::keys::MICRO_REST_TIME), 60);
    EXPECT_TRUE(reports_.errors.empty());
    const auto debug = log.messages("DEBUG");
    EXPECT_NE(std::find(debug.begin(), debug.end(), "Saving updated preferences."), debug.end());
}

TEST_F(SetupWizardTest, FinishWritesWhatEveryPageShows) {
    open();
    // With the wizard as root, the widgets of all five pages change at once, which gives exactly
    // the values of allPageKeys().
    test::chooseNonDefaults(wizard_.get());
    // Finish is pressed from the second page, so pages not yet visited must still be written.
    wizard_->next();
    button(QWizard::FinishButton)->click();
    const std::vector<KeyValue> all = test::allPageKeys();
    for (const KeyValue& kv : all) {
        EXPECT_EQ(settings_->store().getString(kv.key), kv.text) << kv.key;
    }
    auto saved = settings_->reload();
    for (const KeyValue& kv : all) {
        EXPECT_EQ(saved->getString(kv.key), kv.text) << kv.key;
    }
}

TEST_F(SetupWizardTest, FinishWithoutChangesRaisesNoEventButSavesTheFile) {
    // Attached before open(), so an event raised either while the pages are built or on Finish
    // would be counted.
    auto changes = test::ChangeCounter::on(settings_->store());
    open();
    button(QWizard::FinishButton)->click();
    // Every value written equals the stored default, so no change event is raised, yet the file is
    // still written.
    EXPECT_TRUE(changes->properties.empty());
    EXPECT_TRUE(settings_->fileExists());
}

TEST_F(SetupWizardTest, CancelOnAnyPageWritesNothing) {
    for (int page = 0; page < 5; ++page) {
        SCOPED_TRACE(page);
        settings_ = std::make_unique<SettingsStore>();
        auto changes = test::ChangeCounter::on(settings_->store());
        open();
        test::chooseNonDefaults(wizard_.get());
        // page Next steps, so Cancel is pressed on page index page, from 0 to 4.
        for (int i = 0; i < page; ++i) {
            wizard_->next();
        }
        button(QWizard::CancelButton)->click();
        EXPECT_FALSE(wizard_->isVisible());
        EXPECT_EQ(wizard_->result(), QDialog::Rejected);
        EXPECT_TRUE(changes->properties.empty());
        EXPECT_FALSE(settings_->fileExists());
        // Destroying the wizard here, before the next pass replaces settings_, keeps the wizard
        // from outliving the store it was built on.
        wizard_.reset();
    }
}

TEST_F(SetupWizardTest, AFailedSaveIsReportedAndTheWizardStillCloses) {
    // The file lies in a folder that does not exist, so saving fails.
    settings_ = SettingsStore::unsaveable();
    open();
    test::chooseNonDefaults(wizard_.get());
    button(QWizard::FinishButton)->click();
    ASSERT_EQ(reports_.errors.size(), 1u);
    EXPECT_EQ(reports_.errors[0].rfind("IoError: ", 0), 0u) << reports_.errors[0];
    EXPECT_FALSE(wizard_->isVisible());
    EXPECT_EQ(wizard_->result(), QDialog::Accepted);
    // The values still reached the memory store: the cleared enable box wrote false, and
    // needsSaving stays true because the save failed.
    EXPECT_FALSE(settings_->store().getBoolean(test::keys::RESTS_ENALED));
    EXPECT_TRUE(settings_->store().needsSaving());
}

TEST_F(SetupWizardTest, HelpAndF1OpenTheCurrentPageTarget) {
    // Both are made before open(), so the wizard's help requests go to the recording window.
    dunmerrow::test::ui::HelpContents contents;
    dunmerrow::test::ui::RecordingHelpWindow help;
    open();
    button(QWizard::HelpButton)->click();  // welcome page: not in the list, no help
    EXPECT_TRUE(help.requests.empty());
    // Two Next steps reach Rest Breaks, whose page id is the expected anchor.
    wizard_->next();
    wizard_->next();
    button(QWizard::HelpButton)->click();
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].anchor, "WizardPage.RestPreferencePage");

    wizard_->activateWindow();
    // F1 is sent to the focus widget, so a control on the current page takes focus and the wizard
    // must be the active window first.
    wizard_->currentPage()->findChild<QComboBox*>()->setFocus();
    ASSERT_TRUE(UiTest::waitUntil([&] { return wizard_->isActiveWindow(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_EQ(help.requests.size(), 2u);
    EXPECT_EQ(help.requests[1].anchor, "WizardPage.RestPreferencePage");
    wizard_->reject();
}

}  // namespace
}  // namespace dunmerrow::maravane::view::dialog::setupwizard
