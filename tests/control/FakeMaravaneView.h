/*
 * A fake main window that logs most calls as "view.<operation>", with boolean setters logged in
 * call()'s form. asyncExec only queues the task under a mutex, so posted work runs when the test
 * calls runPosted, on the test's thread. createRestView records the rest model and builds a
 * FakeRestView from the current restScript, sharing the same log.
 */
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "control/CallLog.h"
#include "control/MaravaneViewInterface.h"
#include "control/rest/FakeRestView.h"

namespace dunmerrow::test {

// The main window as the controller drives it: every call is logged ("view.<operation>"),
// asyncExec queues into a list that the test runs with runPosted(), and rest windows are
// FakeRestViews that play restScript.
class FakeMaravaneView final : public maravane::control::MaravaneViewInterface {
public:
    explicit FakeMaravaneView(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

    void run() override { log_->add("view.run"); }
    void release() override { log_->add("view.release"); }
    // Not logged and not run here; safe to call from any thread, the queue is guarded by mutex_.
    void asyncExec(std::function<void()> task) override {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(task));
    }
    bool isDisposed() const override { return disposed; }
    bool hasSystemTray() const override { return hasTray; }
    void showWindow() override { log_->add("view.showWindow"); }
    void setSystemTrayActiveImage(bool active) override {
        log_->add(call("view.setSystemTrayActiveImage", active));
    }
    void setMicroRestStatusEnabled(bool enabled) override {
        log_->add(call("view.setMicroRestStatusEnabled", enabled));
    }
    void setPauseRestsEnabled(bool enabled) override {
        log_->add(call("view.setPauseRestsEnabled", enabled));
    }
    void setRestControlsEnabled(bool enabled) override {
        log_->add(call("view.setRestControlsEnabled", enabled));
    }
    void setRestStatusEnabled(bool enabled) override {
        log_->add(call("view.setRestStatusEnabled", enabled));
    }
    void setResumeRestsEnabled(bool enabled) override {
        log_->add(call("view.setResumeRestsEnabled", enabled));
    }
    void setSystemTrayMenuEnabled(bool enabled) override {
        log_->add(call("view.setSystemTrayMenuEnabled", enabled));
    }
    void setSystemTrayRestControlsEnabled(bool enabled) override {
        log_->add(call("view.setSystemTrayRestControlsEnabled", enabled));
    }
    void openWarning(const std::string& name) override {
        log_->add("view.openWarning(" + name + ")");
    }
    void runSetupWizard() override {
        log_->add("view.runSetupWizard");
        // The hook lets a test act while the wizard counts as running; an empty hook is skipped.
        if (duringWizard) {
            duringWizard();
        }
    }
    void closeAllWindows() override { log_->add("view.closeAllWindows"); }
    std::unique_ptr<maravane::control::rest::RestViewInterface> createRestView(
        maravane::control::rest::RestControllerInterface& controller,
        std::shared_ptr<maravane::model::rest::RestModelInterface> model) override {
        log_->add("view.createRestView");
        // Keeps shared ownership of the model, so tests can inspect it after the rest window is
        // gone.
        lastRestModel = model;
        // The window plays restScript as it stands when the window is made; later changes to the
        // field do not reach this call.
        return std::make_unique<FakeRestView>(controller, std::move(model), log_, restScript);
    }

    // Runs the queued tasks, and those they queue, on the calling thread; returns how many ran.
    int runPosted() {
        // Each task is popped under the lock but run outside it, so a task may call asyncExec
        // without deadlock, and what it queues runs in this same call; a task that keeps queuing
        // more keeps this loop going.
        int ran = 0;
        for (;;) {
            std::function<void()> task;
            {
                std::lock_guard lock(mutex_);
                if (posted_.empty()) {
                    return ran;
                }
                task = std::move(posted_.front());
                posted_.pop_front();
            }
            task();
            ++ran;
        }
    }
    // Counts queued tasks without running them.
    std::size_t postedCount() const {
        std::lock_guard lock(mutex_);
        return posted_.size();
    }

    bool disposed = false;
    bool hasTray = true;
    std::function<void()> duringWizard;
    FakeRestView::Script restScript;
    // The model of the last rest window made.
    std::shared_ptr<maravane::model::rest::RestModelInterface> lastRestModel;

private:
    std::shared_ptr<CallLog> log_;
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
};

}  // namespace dunmerrow::test
