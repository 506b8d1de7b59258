#pragma once

#include <memory>

#include "lib/util/Timer.h"
#include "lib/util/TimerTask.h"
#include "lib/win32/Win32InputTracker.h"
#include "model/rest/RestModelInterface.h"

namespace dunmerrow::maravane::model::rest {

// The model of one rest window. From construction an activity check runs every 5 s on a
// timer of its own and tells the activity observers when keyboard or mouse input happened;
// Start runs the countdown once a second on a second timer. A microrest starts over whenever
// input happens during it. The end observers are told once, when the countdown reaches zero.
//
// Three threads use a model: the UI thread (construction, Start, outcomes, subscriptions)
// and the two timer threads. Dropping the model cancels both timers without waiting; a run
// in progress keeps the model's shared state alive, never the model object itself.
class RestModel final : public RestModelInterface {
    struct Shared;

public:
    static constexpr int ONE_SECOND = 1000;
    static constexpr int ACTIVE_CHECK_MILLIS = 5000;

    // The activity check: tells the model's activity observers of input since its last run.
    class RestActiveTimer final : public lib::util::TimerTask {
    public:
        // Its own input tracker, with the last-input time at construction as baseline.
        explicit RestActiveTimer(const RestModel& model);
        void run() override;

    private:
        friend class RestModel;
        explicit RestActiveTimer(const std::shared_ptr<Shared>& model);

        lib::win32::Win32InputTracker activeInputTracker_;
        const std::weak_ptr<Shared> model_;
    };

    // Obtains the native access from Win32Factory and starts the activity check.
    RestModel(const scheduler::RestType& restType, int restTimeSeconds, int delayTimeSeconds,
              bool canCancelRests, bool canDelayRests, bool centreDialog);
    ~RestModel() override;
    RestModel(const RestModel&) = delete;
    RestModel& operator=(const RestModel&) = delete;

    // One countdown step; the countdown timer runs it every second from Start. Once the
    // countdown has ended, a further step does nothing.
    void run();

    void addActiveTimerObserver(scheduler::RestActiveObserver* observer) override;
    void addCancelRestObserver(scheduler::CancelRestObserver* observer) override;
    void addCompleteRestObserver(scheduler::CompleteRestObserver* observer) override;
    void addDelayRestObserver(scheduler::DelayRestObserver* observer) override;
    void addRestEndObserver(scheduler::RestEndObserver* observer) override;
    void addRestTimerObserver(scheduler::RestTimerObserver* observer) override;
    void addStartRestObserver(scheduler::StartRestObserver* observer) override;
    void cancelCurrentRest() override;
    void completeCurrentRest() override;
    void delayCurrentRest() override;
    bool getCanCancelRests() const override;
    bool getCanDelayRests() const override;
    bool getCentreDialog() const override;
    int getDelayTimeSeconds() const override;
    int getRestTimeSeconds() const override;
    const scheduler::RestType& getRestType() const override;
    void removeActiveTimerObserver(scheduler::RestActiveObserver* observer) override;
    void removeCancelRestObserver(scheduler::CancelRestObserver* observer) override;
    void removeCompleteRestObserver(scheduler::CompleteRestObserver* observer) override;
    void removeDelayRestObserver(scheduler::DelayRestObserver* observer) override;
    void removeRestEndObserver(scheduler::RestEndObserver* observer) override;
    void removeRestTimerObserver(scheduler::RestTimerObserver* observer) override;
    void removeStartRestObserver(scheduler::StartRestObserver* observer) override;
    // Starts the countdown, first step at once. Called once per model; a second call is
    // ignored.
    void startCurrentRest() override;

private:
    const std::shared_ptr<Shared> state_;
    // Used on the UI thread only. Cancelled timers keep their objects.
    std::unique_ptr<lib::util::Timer> restTimer_;
    std::unique_ptr<lib::util::Timer> activeTimer_;
};

}  // namespace dunmerrow::maravane::model::rest
