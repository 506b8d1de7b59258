/*
 * Tests the preferences dialog as the Preferences action builds it: one dialog over one store,
 * with usage, rest, microrest and general pages in that order. The fixture shows a dialog over a
 * fresh settings store. Helpers select a page, click a button found by its text, and compare each
 * key's stored text with either the expected non-default text or the store's own default. The
 * tests cover pages being made on first selection, the title area following the selection, and
 * Apply writing only the shown page into memory. They also cover Cancel writing nothing, OK
 * writing each made page and saving the file, Restore Defaults changing only widgets until
 * applied, a failed save being reported, and help opening the page's target.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

#include "lib/ui/help/HelpTestSupport.h"
#include "lib/ui/preference/ExtPreferencePage.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/window/TitleArea.h"
#include "support/ui/UiTest.h"
#include "view/dialog/settingsdialog/GeneralPreferencePage.h"
#include "view/dialog/settingsdialog/MicroRestPreferencePage.h"
#include "view/dialog/settingsdialog/PreferenceDialog.h"
#include "view/dialog/settingsdialog/RestPreferencePage.h"
#include "view/dialog/settingsdialog/UsagePreferencePage.h"
#include "view/page/SettingsTestSupport.h"

namespace dunmerrow::maravane::view::dialog::settingsdialog {
namespace {

using dunmerrow::test::ui::UiTest;
using dunmerrow::test::ui::WindowWatcher;
using lib::ui::preference::ExtPreferencePage;
using test::KeyValue;
using test::SettingsStore;

// The values 0 to 3 follow the order in which makeDialog adds the pages, and so the order of the
// tree's rows.
enum PageIndex { USAGE, REST, MICRO_REST, GENERAL };

// The default branch serves GENERAL, and any other index gets the general keys too.
const std::vector<KeyValue>& keysOf(int page) {
    switch (page) {
        case USAGE:
            return test::usageKeys();
        case REST:
            return test::restKeys();
        case MICRO_REST:
            return test::microRestKeys();
        default:
            return test::generalKeys();
    }
}

// The dialog as the Preferences action builds it.
std::unique_ptr<PreferenceDialog> makeDialog(lib::persistance::PreferenceStore& store) {
    // The order of addPage calls fixes each page's index and tree row.
    auto dialog = std::make_unique<PreferenceDialog>(store);
    dialog->addPage(new UsagePreferencePage(store));
    dialog->addPage(new RestPreferencePage(store));
    dialog->addPage(new MicroRestPreferencePage(store));
    dialog->addPage(new GeneralPreferencePage(store));
    return dialog;
}

// Values are compared as strings, so integer and boolean keys are checked by their text form.
void expectValues(const lib::persistance::IPreferenceStore& store,
                  const std::vector<KeyValue>& values) {
    for (const KeyValue& kv : values) {
        EXPECT_EQ(store.getString(kv.key), kv.text) << kv.key;
    }
}

void expectDefaults(const lib::persistance::IPreferenceStore& store,
                    const std::vector<KeyValue>& values) {
    for (const KeyValue& kv : values) {
        EXPECT_EQ(store.getString(kv.key), store.getDefaultString(kv.key)) << kv.key;
    }
}

class PreferenceDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dialog is built in SetUp rather than in the constructor, so the ASSERT on exposure
        // can stop the test.
        dialog_ = makeDialog(store_);
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    // The page is selected first, so its controls exist by the time the caller gets it.
    ExtPreferencePage* show(int index) {
        dialog_->selectPage(index);
        return dialog_->page(index);
    }
    void click(QWidget* root, const QString& text) {
        QAbstractButton* button = UiTest::findButton(root, text);
        ASSERT_NE(button, nullptr) << text.toStdString();
        button->click();
    }

    SettingsStore settings_;
    // Declared after settings_, so the reference binds to a store that already exists.
    lib::persistance::PreferenceStore& store_ = settings_.store();
    std::unique_ptr<PreferenceDialog> dialog_;
};

// Node order and titles, the first page made on opening, the others on first selection, the
// title area following the selection, and each page's button row.
TEST_F(PreferenceDialogTest, PagesAreListedInOrderAndMadeWhenFirstSelected) {
    EXPECT_EQ(dialog_->windowTitle(), "Preferences");
    auto* tree = dialog_->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    const QStringList titles{"Rest Monitoring", "Rest Breaks", "Microrests", "General"};
    const std::vector<std::string> images{
        "/image/dialog/rest_monitor_75.png", "/image/dialog/time_75.png",
        "/image/dialog/micro_rest_75.png", "/image/dialog/conf_75.png"};
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    EXPECT_EQ(dialog_->currentPageIndex(), USAGE);
    EXPECT_TRUE(dialog_->page(USAGE)->isControlCreated());
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(dialog_->page(i)->isControlCreated()) << i;
    }

    auto* titleArea = dialog_->findChild<lib::ui::window::TitleArea*>();
    ASSERT_NE(titleArea, nullptr);
    const char* shots[] = {"dialog-usage", "dialog-rest", "dialog-microrest", "dialog-general"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(titles[i].toStdString());
        EXPECT_EQ(tree->topLevelItem(i)->text(0), titles[i]);
        // Setting the tree's current item goes through the same selection path as a user's click,
        // rather than through selectPage.
        tree->setCurrentItem(tree->topLevelItem(i));  // as a user's click does
        ExtPreferencePage* page = dialog_->page(i);
        EXPECT_TRUE(page->isControlCreated());
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(titleArea->title(), titles[i]);
        EXPECT_TRUE(titleArea->message().isEmpty());
        // Images are compared by their pixel data, since two pixmaps loaded separately are
        // different objects.
        EXPECT_EQ(titleArea->titleImage().toImage(),
                  lib::ui::resource::ImageManager::getImageDescriptor(images[i]).toImage());

        QAbstractButton* help = page->getHelpButton();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->text(), "Help");
        ASSERT_NE(page->getDefaultsButton(), nullptr);
        ASSERT_NE(page->getApplyButton(), nullptr);
        // From left to right the buttons must read Help, Restore Defaults, Apply.
        EXPECT_LT(help->x(), page->getDefaultsButton()->x());
        EXPECT_LT(page->getDefaultsButton()->x(), page->getApplyButton()->x());
        test::saveShot(dialog_.get(), shots[i]);
    }
}

TEST_F(PreferenceDialogTest, ApplyWritesTheShownPageIntoTheStoreButNotTheFile) {
    for (int i : {USAGE, REST, MICRO_REST, GENERAL}) {
        SCOPED_TRACE(i);
        ExtPreferencePage* page = show(i);
        test::chooseNonDefaults(page);
        // Pages before i were applied in earlier rounds. Page i was changed only in its widgets,
        // and later pages are untouched, so from i onward the store still holds defaults. For
        // example, at i = REST, only USAGE has been applied.
        for (int other : {USAGE, REST, MICRO_REST, GENERAL}) {
            if (other >= i) {
                expectDefaults(store_, keysOf(other));
            }
        }
        click(page, "Apply");
        expectValues(store_, keysOf(i));
    }
    // Apply marks the store as needing a save but does not write the file.
    EXPECT_TRUE(store_.needsSaving());
    EXPECT_FALSE(settings_.fileExists());

    // Cancel keeps what Apply wrote, in memory only.
    dialog_->reject();
    EXPECT_FALSE(dialog_->isVisible());
    expectValues(store_, test::allPageKeys());
    EXPECT_FALSE(settings_.fileExists());
}

TEST_F(PreferenceDialogTest, CancelWritesNothing) {
    // The counter records each property change notified by the store; an empty record means
    // nothing was written.
    auto changes = test::ChangeCounter::on(store_);
    for (int i : {USAGE, REST, MICRO_REST, GENERAL}) {
        test::chooseNonDefaults(show(i));
    }
    click(dialog_.get(), "Cancel");
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    expectDefaults(store_, test::allPageKeys());
    EXPECT_TRUE(changes->properties.empty());
    EXPECT_FALSE(store_.needsSaving());
    EXPECT_FALSE(settings_.fileExists());
}

// OK writes the pages that were made (the first one, made on opening, and those selected)
// and saves them; a page never selected writes nothing, not even the item it would show for
// a stored time its list lacks.
TEST_F(PreferenceDialogTest, OkWritesEveryMadePageAndSavesTheFile) {
    // The value 7 is saved so the store is clean, and then the file is deleted, so a file
    // appearing later can only come from OK.
    store_.setValue(test::keys::MICRO_USAGE_TIME, 7);
    store_.save();
    std::filesystem::remove(settings_.file());

    // The usage page is made on opening, so it can be changed without selecting it.
    test::chooseNonDefaults(dialog_->page(USAGE));
    test::chooseNonDefaults(show(REST));
    test::chooseNonDefaults(show(GENERAL));
    click(dialog_.get(), "OK");

    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    // The microrest page was never selected, so it stays unmade and leaves the stored 7 as it is.
    EXPECT_FALSE(dialog_->page(MICRO_REST)->isControlCreated());
    for (int i : {USAGE, REST, GENERAL}) {
        expectValues(store_, keysOf(i));
    }
    EXPECT_EQ(store_.getInt(test::keys::MICRO_USAGE_TIME), 7);
    // Saving on OK clears the store's need to save.
    EXPECT_FALSE(store_.needsSaving());
    ASSERT_TRUE(settings_.fileExists());
    auto saved = settings_.reload();
    for (int i : {USAGE, REST, GENERAL}) {
        expectValues(*saved, keysOf(i));
    }
    EXPECT_EQ(saved->getInt(test::keys::MICRO_USAGE_TIME), 7);
}

TEST_F(PreferenceDialogTest, OkWithoutChangesLeavesTheFileAlone) {
    auto changes = test::ChangeCounter::on(store_);
    // Selecting the page makes it, yet with nothing changed OK notifies no change and creates no
    // file.
    show(MICRO_REST);
    click(dialog_.get(), "OK");
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_TRUE(changes->properties.empty());
    EXPECT_FALSE(settings_.fileExists());
}

// Restore Defaults puts the defaults into the widgets only; Apply then writes them.
TEST_F(PreferenceDialogTest, RestoreDefaultsChangesTheStoreOnlyWhenApplied) {
    const std::vector<KeyValue> all = test::allPageKeys();
    for (int i : {USAGE, REST, MICRO_REST, GENERAL}) {
        SCOPED_TRACE(i);
        // Each round gets a fresh store holding every non-default value, so it sees only the
        // effect of its own page.
        SettingsStore settings;
        test::storeValues(settings.store(), all);
        auto dialog = makeDialog(settings.store());
        dialog->show();
        dialog->selectPage(i);
        ExtPreferencePage* page = dialog->page(i);

        click(page, "Restore Defaults");
        // Restore Defaults alone leaves the store holding all the non-default values.
        expectValues(settings.store(), all);

        click(page, "Apply");
        expectDefaults(settings.store(), keysOf(i));
        for (int other : {USAGE, REST, MICRO_REST, GENERAL}) {
            if (other != i) {
                expectValues(settings.store(), keysOf(other));
            }
        }
        // Rejecting closes the dialog; the unique pointer then deletes it when the round ends.
        dialog->reject();
    }
}

TEST(PreferenceDialogSaveTest, AFailedSaveIsReportedAndTheDialogCloses) {
    // This store cannot be saved, so OK's save fails.
    auto settings = SettingsStore::unsaveable();
    auto dialog = makeDialog(settings->store());
    dialog->show();
    test::chooseNonDefaults(dialog->page(USAGE));

    QString title;
    QString text;
    // The watcher takes the first message box that appears, records its title and text, and
    // accepts it, so the dialog's OK handling can finish.
    WindowWatcher watcher([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                          [&](QWidget* w) {
                              auto* box = static_cast<QMessageBox*>(w);
                              title = box->windowTitle();
                              text = box->text();
                              box->accept();
                          });
    UiTest::findButton(dialog.get(), "OK")->click();

    EXPECT_EQ(watcher.handled(), 1);
    EXPECT_EQ(title, "Problem Saving Preferences");
    // The message names the first page, Rest Monitoring, on its own line, followed by more detail;
    // the size check below requires that detail.
    EXPECT_TRUE(text.startsWith("A problem was encountered saving the page Rest Monitoring.\n"))
        << text.toStdString();
    EXPECT_GT(text.size(),
              QString("A problem was encountered saving the page Rest Monitoring.\n").size());
    EXPECT_FALSE(dialog->isVisible());
    // The usage value reached the store before the failed save, and the store still needs saving.
    EXPECT_FALSE(settings->store().getBoolean(test::keys::ACCOUNT_FOR_INACTIVITY));
    EXPECT_TRUE(settings->store().needsSaving());
}

TEST(PreferenceDialogHelpTest, HelpAndF1OpenThePageTarget) {
    // These support objects collect help requests so the test can read their anchor and document.
    dunmerrow::test::ui::HelpContents contents;
    dunmerrow::test::ui::RecordingHelpWindow help;
    SettingsStore settings;
    auto dialog = makeDialog(settings.store());
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->selectPage(REST);
    ExtPreferencePage* page = dialog->page(REST);

    page->getHelpButton()->click();
    ASSERT_EQ(help.requests.size(), 1u);
    // The anchor and file come from the page's help target; for the rest page that is rest.html.
    EXPECT_EQ(help.requests[0].anchor, "PreferencePage.RestPreferencePage");
    EXPECT_EQ(help.requests[0].documentFileName, "rest.html");

    // F1 reaches the page only when the dialog is the active window with focus inside the page, so
    // the test waits for that.
    dialog->activateWindow();
    page->findChild<QComboBox*>()->setFocus();
    ASSERT_TRUE(UiTest::waitUntil([&] { return page->isActiveWindow(); }));
    // The key goes to the focused combo box on the rest page, and must open the same target as the
    // Help button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_EQ(help.requests.size(), 2u);
    EXPECT_EQ(help.requests[1].anchor, "PreferencePage.RestPreferencePage");
}

}  // namespace
}  // namespace dunmerrow::maravane::view::dialog::settingsdialog
