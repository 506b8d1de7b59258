#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "lib/ui/widget/UiThread.h"
#include "lib/util/IllegalStateError.h"
#include "support/ui/UiTest.h"

namespace dunmerrow::lib::ui::widget {
namespace {

using test::ui::UiTest;

// Runs body on a new thread while the UI thread keeps processing events until it ends.
void onWorker(const std::function<void()>& body) {
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        body();
        finished = true;
    });
    const bool done = UiTest::waitUntil([&] { return finished.load(); }, 10000);
    worker.join();
    ASSERT_TRUE(done) << "worker did not finish";
}

TEST(UiThreadTest, SyncExecFromAnotherThreadRunsOnTheUiThreadAndWaitsForIt) {
    QThread* ranOn = nullptr;
    bool seenAfterReturn = false;
    bool workerIsUi = true;
    onWorker([&] {
        workerIsUi = UiThread::isUiThread();
        bool ran = false;
        UiThread::syncExec([&] {
            ranOn = QThread::currentThread();
            ran = true;
        });
        seenAfterReturn = ran;
    });
    EXPECT_FALSE(workerIsUi);
    EXPECT_TRUE(UiThread::isUiThread());
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
    EXPECT_TRUE(seenAfterReturn);
}

TEST(UiThreadTest, SyncExecRethrowsTheTaskErrorInTheCaller) {
    std::string caught;
    onWorker([&] {
        try {
            UiThread::syncExec([] { throw util::IllegalStateError("task failed"); });
        } catch (const util::IllegalStateError& error) {
            caught = error.what();
        }
    });
    EXPECT_EQ(caught, "task failed");

    // On the UI thread the task runs at once, so its error needs no forwarding.
    bool ranAtOnce = false;
    EXPECT_THROW(UiThread::syncExec([&] {
                     ranAtOnce = true;
                     throw util::IllegalStateError("direct");
                 }),
                 util::IllegalStateError);
    EXPECT_TRUE(ranAtOnce);
}

TEST(UiThreadTest, ConcurrentSyncExecCallsAllRunOneAtATimeOnTheUiThread) {
    constexpr int threads = 4;
    constexpr int callsEach = 50;
    int counter = 0;  // unguarded: only the UI thread touches it
    int offThread = 0;
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < callsEach; ++i) {
                UiThread::syncExec([&] {
                    offThread += UiThread::isUiThread() ? 0 : 1;
                    ++counter;
                });
            }
            ++finished;
        });
    }
    const bool done = UiTest::waitUntil([&] { return finished.load() == threads; }, 20000);
    for (auto& worker : workers) {
        worker.join();
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(counter, threads * callsEach);
    EXPECT_EQ(offThread, 0);
}

TEST(UiThreadTest, AsyncExecQueuesTasksInOrderFromAnyThread) {
    std::vector<int> order;
    UiThread::asyncExec([&] { order.push_back(1); });
    EXPECT_TRUE(order.empty()) << "asyncExec ran the task at once";
    std::thread worker([&] {
        for (int i = 2; i <= 20; ++i) {
            UiThread::asyncExec([&order, i] { order.push_back(i); });
        }
        UiThread::asyncExec(nullptr);  // ignored
    });
    worker.join();
    ASSERT_TRUE(UiTest::waitUntil([&] { return order.size() == 20; }));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(order[i], i + 1);
    }
}

TEST(UiThreadTest, WorkQueuedForADeletedReceiverIsDropped) {
    auto gone = std::make_unique<QWidget>();
    QWidget kept;
    std::vector<std::string> ran;
    UiThread::asyncExec(gone.get(), [&] { ran.push_back("gone, UI thread"); });
    std::thread worker([&] {
        UiThread::asyncExec(gone.get(), [&] { ran.push_back("gone, worker"); });
        UiThread::asyncExec(&kept, [&] { ran.push_back("kept"); });
        UiThread::asyncExec(nullptr, [&] { ran.push_back("no receiver"); });
    });
    worker.join();  // queued, none run yet
    gone.reset();
    // Queued work runs in order: once the last item ran, the dropped ones would have run.
    ASSERT_TRUE(UiTest::waitUntil([&] { return !ran.empty(); }));
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});
}

TEST(UiThreadTest, SyncExecWithAReceiverRunsOnTheUiThread) {
    QWidget receiver;
    QThread* ranOn = nullptr;
    onWorker([&] { UiThread::syncExec(&receiver, [&] { ranOn = QThread::currentThread(); }); });
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
    bool ran = false;
    onWorker([&] { UiThread::syncExec(nullptr, [&] { ran = true; }); });
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace dunmerrow::lib::ui::widget
