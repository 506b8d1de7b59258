#pragma once

#include <functional>
#include <memory>
#include <mutex>

class QObject;

namespace dunmerrow::lib::ui::widget {

// Runs work on the UI thread, the thread of the QApplication's event loop.
//
// Once the application's main loop has ended (aboutToQuit) or the application is gone, work
// from other threads is dropped: syncExec returns without running it instead of waiting for a
// loop that will never run it again. On the UI thread itself work always runs at once.
class UiThread {
public:
    UiThread() = delete;

    // True on the thread of the current QApplication.
    static bool isUiThread();

    // Runs task on the UI thread and returns when it has run. On the UI thread it runs at
    // once; from another thread it is queued and the caller waits, and an exception thrown by
    // the task is rethrown in the caller. An empty task does nothing.
    static void syncExec(std::function<void()> task);
    // As above, with the work addressed to receiver, an object of the UI thread that must exist
    // when this is called: work still queued when the receiver is deleted is dropped, and the
    // caller returns without it having run. A null receiver drops the work.
    static void syncExec(QObject* receiver, std::function<void()> task);

    // Queues task for the UI thread and returns at once. Tasks run in the order queued; an
    // exception thrown by a task goes to the event-loop exception handler
    // (ExtApplication::handleException). An empty task does nothing.
    static void asyncExec(std::function<void()> task);
    // As above, with the work addressed to receiver (see syncExec): dropped if the receiver
    // is deleted before it runs. A null receiver drops the work.
    static void asyncExec(QObject* receiver, std::function<void()> task);

private:
    friend class UiTarget;
    using Post = std::function<void(QObject* receiver)>;
    // Queues task through post (a null receiver queues nothing) and waits until it has run or
    // been dropped; poster calls post once, under whatever guard keeps the receiver alive.
    static void postAndWait(std::function<void()> task,
                            const std::function<void(const Post&)>& poster);
};

// A handle on an object of the UI thread for code on other threads that may outlive it, such
// as an observer that a timer thread notifies on behalf of a window. Made on the UI thread and
// shared by pointer. Once the object is destroyed the handle is dead: work handed to it is
// dropped, and work still queued is dropped by Qt, which releases a waiting syncExec. The
// handle may be used and released on any thread.
class UiTarget {
public:
    // Null receiver: a handle that is dead from the start.
    static std::shared_ptr<UiTarget> create(QObject* receiver);

    UiTarget(const UiTarget&) = delete;
    UiTarget& operator=(const UiTarget&) = delete;

    // As UiThread::syncExec, on the receiver while it exists; on the UI thread the task runs at
    // once when the receiver exists.
    void syncExec(std::function<void()> task);
    // As UiThread::asyncExec, on the receiver while it exists.
    void asyncExec(std::function<void()> task);
    bool isAlive() const;

private:
    explicit UiTarget(QObject* receiver);
    void detach();

    mutable std::mutex mutex_;
    QObject* receiver_;
};

}  // namespace dunmerrow::lib::ui::widget
