#include "lib/ui/widget/UiThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>

#include "lib/ui/widget/ExtApplication.h"

namespace dunmerrow::lib::ui::widget {

namespace {

// Whether the current application still runs work posted from other threads. It follows one
// application at a time: a new QApplication opens it again.
class Gate {
public:
    // Attaches to the current application if needed; false when work can no longer run.
    bool open() {
        QCoreApplication* app = QCoreApplication::instance();
        std::lock_guard lock(mutex_);
        if (app == nullptr) {
            return false;
        }
        if (app != app_) {
            app_ = app;
            closed_ = false;
            QObject::connect(
                app, &QCoreApplication::aboutToQuit, app, [this, app] { close(app); },
                Qt::DirectConnection);
            QObject::connect(app, &QObject::destroyed, [this, app] { close(app); });
        }
        return !closed_;
    }

    bool isClosed() {
        std::lock_guard lock(mutex_);
        return closed_;
    }

    std::mutex& mutex() { return mutex_; }
    std::condition_variable& changed() { return changed_; }
    bool closedLocked() const { return closed_; }

private:
    void close(QCoreApplication* app) {
        {
            std::lock_guard lock(mutex_);
            if (app != app_) {
                return;
            }
            closed_ = true;
        }
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    QCoreApplication* app_ = nullptr;
    bool closed_ = false;
};

Gate& gate() {
    static Gate instance;
    return instance;
}

// Outcome of one syncExec call, guarded by the gate's mutex.
struct Outcome {
    bool done = false;
    std::exception_ptr error;
};

// One queued syncExec task. It reports itself done when it has run or, if the application
// drops the queued call unrun, when it is destroyed.
class Ticket {
public:
    Ticket(std::shared_ptr<Outcome> outcome, std::function<void()> task)
        : outcome_(std::move(outcome)), task_(std::move(task)) {}
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    ~Ticket() { finish(nullptr); }

    void run() {
        std::exception_ptr error;
        if (!gate().isClosed()) {
            try {
                task_();
            } catch (...) {
                error = std::current_exception();
            }
        }
        task_ = nullptr;  // its captures go before the caller is released
        finish(error);
    }

private:
    void finish(std::exception_ptr error) {
        {
            std::lock_guard lock(gate().mutex());
            if (outcome_->done) {
                return;
            }
            outcome_->done = true;
            outcome_->error = std::move(error);
        }
        gate().changed().notify_all();
    }

    std::shared_ptr<Outcome> outcome_;
    std::function<void()> task_;
};

}  // namespace

bool UiThread::isUiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

void UiThread::syncExec(std::function<void()> task) {
    syncExec(QCoreApplication::instance(), std::move(task));
}

void UiThread::syncExec(QObject* receiver, std::function<void()> task) {
    if (!task || receiver == nullptr) {
        return;
    }
    if (isUiThread()) {
        task();
        return;
    }
    postAndWait(std::move(task), [receiver](const Post& post) { post(receiver); });
}

void UiThread::postAndWait(std::function<void()> task,
                           const std::function<void(const Post&)>& poster) {
    if (!gate().open()) {
        return;
    }
    auto outcome = std::make_shared<Outcome>();
    auto ticket = std::make_shared<Ticket>(outcome, std::move(task));
    // Qt destroys the queued call unrun when the receiver goes, which releases the wait below.
    poster([&ticket](QObject* receiver) {
        if (receiver != nullptr) {
            QMetaObject::invokeMethod(
                receiver, [ticket] { ticket->run(); }, Qt::QueuedConnection);
        }
    });
    ticket.reset();  // the queued call owns it now, or nothing was queued and it is done

    std::exception_ptr error;
    {
        std::unique_lock lock(gate().mutex());
        gate().changed().wait(lock, [&] { return outcome->done || gate().closedLocked(); });
        error = outcome->error;
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

void UiThread::asyncExec(std::function<void()> task) {
    asyncExec(QCoreApplication::instance(), std::move(task));
}

void UiThread::asyncExec(QObject* receiver, std::function<void()> task) {
    if (!task || receiver == nullptr || !gate().open()) {
        return;
    }
    QMetaObject::invokeMethod(
        receiver,
        [task = std::move(task)] {
            if (gate().isClosed()) {
                return;
            }
            try {
                task();
            } catch (...) {
                ExtApplication::handleException(std::current_exception());
            }
        },
        Qt::QueuedConnection);
}

std::shared_ptr<UiTarget> UiTarget::create(QObject* receiver) {
    auto target = std::shared_ptr<UiTarget>(new UiTarget(receiver));
    if (receiver != nullptr) {
        // Runs in the receiver's destructor, on the UI thread.
        QObject::connect(receiver, &QObject::destroyed, [weak = std::weak_ptr<UiTarget>(target)] {
            if (auto alive = weak.lock()) {
                alive->detach();
            }
        });
    }
    return target;
}

UiTarget::UiTarget(QObject* receiver) : receiver_(receiver) {}

bool UiTarget::isAlive() const {
    std::lock_guard lock(mutex_);
    return receiver_ != nullptr;
}

void UiTarget::detach() {
    std::lock_guard lock(mutex_);
    receiver_ = nullptr;
}

void UiTarget::syncExec(std::function<void()> task) {
    if (!task) {
        return;
    }
    if (UiThread::isUiThread()) {
        if (isAlive()) {
            task();
        }
        return;
    }
    // The lock is held while posting only, never while waiting: the receiver's destruction
    // takes it, and drops the queued call.
    UiThread::postAndWait(std::move(task), [this](const UiThread::Post& post) {
        std::lock_guard lock(mutex_);
        post(receiver_);
    });
}

void UiTarget::asyncExec(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    if (receiver_ != nullptr) {
        UiThread::asyncExec(receiver_, std::move(task));
    }
}

}  // namespace dunmerrow::lib::ui::widget
