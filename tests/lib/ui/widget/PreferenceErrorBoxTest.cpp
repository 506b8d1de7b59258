/*
 * Tests that, after PreferenceErrorBox::install, a throwing property listener shows one critical
 * message box while the other listeners still receive the change. It covers a value set on the UI
 * thread and one set from a worker thread. A WindowWatcher records each message box with the
 * expected title and clicks OK on it, so the blocking box closes without a user.
 */
#include <gtest/gtest.h>

#include <QMessageBox>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "lib/persistance/PreferenceStore.h"
#include "lib/ui/widget/PreferenceErrorBox.h"
#include "lib/util/IllegalStateError.h"
#include "support/ui/UiTest.h"

namespace dunmerrow::lib::ui::widget {
namespace {

using persistance::IPropertyChangeListener;
using persistance::PreferenceStore;
using persistance::PropertyChangeEvent;
using test::ui::UiTest;
using test::ui::WindowWatcher;

class FailingListener : public IPropertyChangeListener {
public:
    void propertyChange(const PropertyChangeEvent&) override {
        throw util::IllegalStateError("listener failed");
    }
};

class RecordingListener : public IPropertyChangeListener {
public:
    void propertyChange(const PropertyChangeEvent& event) override {
        keys.push_back(event.property);
    }
    std::vector<std::string> keys;
};

struct ShownBox {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

TEST(PreferenceErrorBoxTest, AFailingListenerShowsTheErrorBoxAndTheOthersStillRun) {
    // The same scenario runs twice with a fresh store, once setting the value on the UI thread and
    // once from a worker thread.
    for (const bool fromWorker : {false, true}) {
        SCOPED_TRACE(fromWorker ? "value set on another thread" : "value set on the UI thread");
        PreferenceStore store;
        auto failing = std::make_shared<FailingListener>();
        auto first = std::make_shared<RecordingListener>();
        auto last = std::make_shared<RecordingListener>();
        // The failing listener sits between two recording ones, so listeners both before and after
        // it must still see the key.
        store.addPropertyChangeListener(first);
        store.addPropertyChangeListener(failing);
        store.addPropertyChangeListener(last);
        PreferenceErrorBox::install(store);

        std::vector<ShownBox> shown;
        WindowWatcher watcher(WindowWatcher::titled<QMessageBox>(PreferenceErrorBox::TITLE),
                              [&](QWidget* widget) {
                                  auto* box = static_cast<QMessageBox*>(widget);
                                  shown.push_back({box->text(), box->icon()});
                                  UiTest::clickLater(box, "OK");
                              });
        if (fromWorker) {
            std::atomic<bool> finished{false};
            std::thread worker([&] {
                store.setValue("general.accountForInactivity", true);
                finished = true;
            });
            // The UI thread keeps processing events inside waitUntil, so the box can appear and be
            // clicked while the worker's setValue is still running; 10000 is a longer limit than
            // the default.
            const bool done = UiTest::waitUntil([&] { return finished.load(); }, 10000);
            worker.join();
            ASSERT_TRUE(done);
        } else {
            store.setValue("general.accountForInactivity", true);  // returns when closed
        }

        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text.toStdString(), PreferenceErrorBox::MESSAGE);
        EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
        EXPECT_EQ(first->keys, std::vector<std::string>{"general.accountForInactivity"});
        EXPECT_EQ(last->keys, std::vector<std::string>{"general.accountForInactivity"});
        // No message box may remain open once setValue has returned.
        EXPECT_TRUE(UiTest::topLevels<QMessageBox>().isEmpty());
    }
}

}  // namespace
}  // namespace dunmerrow::lib::ui::widget
