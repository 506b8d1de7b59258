/*
 * Checks that the Preferences and Setup Wizard actions open their dialogs without a parent, on the
 * store the model returns, and that OK or Finish writes the chosen values and saves them to the
 * settings file. StoreOnlyModel answers only getPreferenceStore, counting the calls, and every
 * other member throws a logic error, so a test fails if an action touches anything else. The
 * dialogs run modally inside the action's run. A UiScript therefore drives each one: every step
 * waits for its condition, then acts on the open window and triggers the closing click, so that
 * run can return.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPointer>
#include <QTreeWidget>
#include <QWizard>

#include <stdexcept>

#include "lib/ui/preference/ExtPreferencePage.h"
#include "model/MaravaneModelInterface.h"
#include "support/ui/UiTest.h"
#include "view/action/PreferencesAction.h"
#include "view/action/SetupWizardAction.h"
#include "view/dialog/settingsdialog/PreferenceDialog.h"
#include "view/dialog/setupwizard/SetupWizard.h"
#include "view/page/SettingsTestSupport.h"

namespace dunmerrow::maravane::view::action {
namespace {

using dunmerrow::test::ui::UiScript;
using dunmerrow::test::ui::UiTest;
using test::SettingsStore;

// A model that has a preference store and nothing else.
class StoreOnlyModel : public model::MaravaneModelInterface {
public:
    explicit StoreOnlyModel(lib::persistance::PreferenceStore& store) : store_(store) {}

    // The counter lets a test check how many times the actions asked for the store.
    lib::persistance::PreferenceStore& getPreferenceStore() override {
        ++storeRequests;
        return store_;
    }
    int storeRequests = 0;

    void addPropertyChangeObserver(
        std::weak_ptr<lib::persistance::IPropertyChangeListener>) override {
        unexpected();
    }
    void addRestStartObserver(std::weak_ptr<model::scheduler::RestStartObserver>) override {
        unexpected();
    }
    void addUpdateObserver(std::weak_ptr<model::scheduler::UpdateObserver>) override {
        unexpected();
    }
    void cancelCurrentRest() override { unexpected(); }
    void completeCurrentRest() override { unexpected(); }
    void delayCurrentRest() override { unexpected(); }
    // Member functions that return values need no return statement here, because unexpected is
    // declared noreturn.
    const lib::util::AppContext& getAppContext() const override { unexpected(); }
    const model::scheduler::CoordinatorReadInterface& getCoordinator() const override {
        unexpected();
    }
    bool getDebug() const override { unexpected(); }
    const model::scheduler::MonitorReadInterface& getMonitor() const override { unexpected(); }
    const model::Settings& getSettings() const override { unexpected(); }
    bool getStartMinimised() const override { unexpected(); }
    bool getVersionFirstRun() const override { unexpected(); }
    bool initialise() override { unexpected(); }
    void pauseRestReminders() override { unexpected(); }
    void removePropertyChangeObserver(const lib::persistance::IPropertyChangeListener*) override {
        unexpected();
    }
    void removeRestStartObserver(const model::scheduler::RestStartObserver*) override {
        unexpected();
    }
    void removeUpdateObserver(const model::scheduler::UpdateObserver*) override { unexpected(); }
    void resumeRestReminders() override { unexpected(); }
    void returnFromNewRest(const model::scheduler::RestType&) override { unexpected(); }
    void start() override { unexpected(); }
    void startNewRest(const model::scheduler::RestType&) override { unexpected(); }
    void stop() override { unexpected(); }

private:
    // Throwing, rather than returning a dummy value, makes any unintended model use fail the test
    // at the call.
    [[noreturn]] static void unexpected() { throw std::logic_error("not used by the actions"); }
    lib::persistance::PreferenceStore& store_;
};

class SettingsActionsTest : public ::testing::Test {
protected:
    SettingsStore settings_;
    // settings_ is declared first, so its store exists before model_ binds a reference to it.
    StoreOnlyModel model_{settings_.store()};
};

// Each run opens a fresh dialog with four fresh pages, without a parent, and returns once it
// has closed; OK in the second run writes the store the model gives and saves it.
TEST_F(SettingsActionsTest, PreferencesOpensAFreshDialogOnTheModelStore) {
    PreferencesAction action(model_);
    EXPECT_EQ(action.text(), "&Preferences");
    EXPECT_EQ(action.toolTip(), "Change the way Maravane operates to your own requirements");

    using dialog::settingsdialog::PreferenceDialog;
    // Guarded: a new dialog may take the place in memory of the closed one.
    QList<QPointer<PreferenceDialog>> seen;
    // The check succeeds only when exactly one dialog is open and it has not been seen yet, so the
    // second step waits for the new dialog instead of firing on the closing one.
    const auto opened = [&] {
        const auto dialogs = UiTest::topLevels<PreferenceDialog>();
        if (dialogs.size() != 1 || seen.contains(dialogs[0])) {
            return false;
        }
        seen.append(dialogs[0]);
        return true;
    };
    UiScript script;
    script
        .then(opened,
              [&] {
                  EXPECT_EQ(seen.back()->parentWidget(), nullptr);
                  EXPECT_EQ(seen.back()->findChild<QTreeWidget*>()->topLevelItemCount(), 4);
                  // Only the first page is made at this point, so only its values change; Cancel
                  // then discards them.
                  test::chooseNonDefaults(seen.back());  // the first page only
                  UiTest::clickLater(seen.back(), "Cancel");
              })
        .then(opened, [&] {
            // Page 0 is made when the dialog opens; page 1 stays unmade because it was never
            // selected.
            EXPECT_TRUE(seen.back()->page(0)->isControlCreated());
            EXPECT_FALSE(seen.back()->page(1)->isControlCreated());
            test::chooseNonDefaults(seen.back());
            UiTest::clickLater(seen.back(), "OK");
        });
    action.run();
    // After Cancel no file exists, and the flag keeps its default of true.
    EXPECT_FALSE(settings_.fileExists());
    EXPECT_TRUE(settings_.store().getBoolean(test::keys::ACCOUNT_FOR_INACTIVITY));
    action.run();
    EXPECT_TRUE(script.finished());
    // Two runs gave two requests, so the action fetches the store on each run rather than keeping
    // it from the first one.
    EXPECT_EQ(model_.storeRequests, 2);
    EXPECT_FALSE(settings_.store().getBoolean(test::keys::ACCOUNT_FOR_INACTIVITY));
    ASSERT_TRUE(settings_.fileExists());
    // Reloading from disk shows that the saved file, not just the store in memory, holds the new
    // value.
    EXPECT_FALSE(settings_.reload()->getBoolean(test::keys::ACCOUNT_FOR_INACTIVITY));
}

TEST_F(SettingsActionsTest, SetupWizardRunsTheWizardOnTheModelStore) {
    SetupWizardAction action(model_);
    EXPECT_EQ(action.text(), "Setup Wizard");

    using dialog::setupwizard::SetupWizard;
    UiScript script;
    script.then([] { return UiTest::topLevels<SetupWizard>().size() == 1; },
                [] {
                    SetupWizard* wizard = UiTest::topLevels<SetupWizard>()[0];
                    EXPECT_EQ(wizard->parentWidget(), nullptr);
                    test::chooseNonDefaults(wizard);
                    // The click is queued, so it runs from the wizard's event loop after this step
                    // returns, and the wizard finishes normally.
                    QAbstractButton* finish = wizard->button(QWizard::FinishButton);
                    QMetaObject::invokeMethod(finish, &QAbstractButton::click,
                                              Qt::QueuedConnection);
                });
    action.run();
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(UiTest::topLevels<SetupWizard>().isEmpty());
    ASSERT_TRUE(settings_.fileExists());
    auto saved = settings_.reload();
    // Every page's non-default value must be in the saved file, so all the wizard's pages were
    // written.
    for (const test::KeyValue& kv : test::allPageKeys()) {
        EXPECT_EQ(saved->getString(kv.key), kv.text) << kv.key;
    }
}

}  // namespace
}  // namespace dunmerrow::maravane::view::action
