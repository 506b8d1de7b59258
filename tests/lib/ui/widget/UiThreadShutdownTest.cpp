#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include "lib/ui/widget/UiThread.h"

namespace dunmerrow::lib::ui::widget {
namespace {

// The whole life of one main loop, so it is one test: once the loop has ended it stays ended
// for this application.
TEST(UiThreadShutdownTest, OtherThreadsNeverWaitForAnEndedLoop) {
    std::atomic<bool> ranInLoop{false};
    std::atomic<bool> waiterReturned{false};
    std::atomic<bool> waiterStarted{false};
    std::thread caller;
    std::thread waiter;
    QTimer::singleShot(0, [&] {
        caller = std::thread([&] {
            UiThread::syncExec([&] { ranInLoop = true; });
            // A second caller is still waiting when the loop ends: it must be released.
            waiter = std::thread([&] {
                waiterStarted = true;
                UiThread::syncExec([] {});
                waiterReturned = true;
            });
            while (!waiterStarted) {
                std::this_thread::yield();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        });
    });
    QCoreApplication::exec();
    caller.join();
    waiter.join();  // hangs if the waiter is left waiting
    EXPECT_TRUE(ranInLoop);
    EXPECT_TRUE(waiterReturned);

    // After the loop: work from other threads is dropped at once and never runs later.
    std::atomic<bool> lateRan{false};
    std::thread late([&] {
        UiThread::syncExec([&] { lateRan = true; });
        UiThread::asyncExec([&] { lateRan = true; });
    });
    late.join();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(lateRan);

    // The UI thread itself still runs its work at once.
    bool ranHere = false;
    UiThread::syncExec([&] { ranHere = true; });
    EXPECT_TRUE(ranHere);
}

}  // namespace
}  // namespace dunmerrow::lib::ui::widget
