#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <chrono>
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

// A worker waiting in syncExec for a window that the UI thread deletes is released without the
// work having run, whether the window goes before or after the work was queued; a target
// handle outliving its window drops work, on the UI thread too.
TEST(UiThreadTest, ATargetHandleDropsWorkOnceItsWindowIsGone) {
    auto window = std::make_unique<QWidget>();
    const std::shared_ptr<UiTarget> target = UiTarget::create(window.get());
    std::atomic<bool> ran{false};
    std::atomic<bool> calling{false};
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        calling = true;
        target->syncExec([&] { ran = true; });
        returned = true;
    });
    while (!calling) {
        std::this_thread::yield();
    }
    // No events are processed here, so the work, once queued, waits for the window's end.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    window.reset();
    EXPECT_TRUE(UiTest::waitUntil([&] { return returned.load(); }));
    worker.join();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(target->isAlive());

    bool ranHere = false;
    target->syncExec([&] { ranHere = true; });
    target->asyncExec([&] { ranHere = true; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(ranHere);

    QWidget live;
    const std::shared_ptr<UiTarget> liveTarget = UiTarget::create(&live);
    QThread* ranOn = nullptr;
    onWorker([&] { liveTarget->syncExec([&] { ranOn = QThread::currentThread(); }); });
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
}

}  // namespace
}  // namespace dunmerrow::lib::ui::widget
