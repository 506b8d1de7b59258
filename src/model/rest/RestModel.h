#pragma once

#include <memory>

#include "lib/util/TimerInterface.h"
#include "lib/util/TimerSource.h"
#include "lib/util/TimerTask.h"
#include "lib/win32/Win32InputTracker.h"
#include "lib/win32/Win32Interface.h"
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

    // Starts the activity check. The timers come from the source.
    RestModel(const scheduler::RestType& restType, int restTimeSeconds, int delayTimeSeconds,
              bool canCancelRests, bool canDelayRests, bool centreDialog,
              std::shared_ptr<lib::win32::Win32Interface> winInterface,
              std::shared_ptr<lib::util::TimerSource> timers = lib::util::TimerSource::system());
    ~RestModel() override;
    RestModel(const RestModel&) = delete;
    RestModel& operator=(const RestModel&) = delete;

    // One countdown step; the countdown timer runs it every second from Start. Once the
    // countdown has ended, a further step does nothing.
    void run();

    void addActiveTimerObserver(std::weak_ptr<scheduler::RestActiveObserver> observer) override;
    void addCancelRestObserver(std::weak_ptr<scheduler::CancelRestObserver> observer) override;
    void addCompleteRestObserver(std::weak_ptr<scheduler::CompleteRestObserver> observer) override;
    void addDelayRestObserver(std::weak_ptr<scheduler::DelayRestObserver> observer) override;
    void addRestEndObserver(std::weak_ptr<scheduler::RestEndObserver> observer) override;
    void addRestTimerObserver(std::weak_ptr<scheduler::RestTimerObserver> observer) override;
    void addStartRestObserver(std::weak_ptr<scheduler::StartRestObserver> observer) override;
    void cancelCurrentRest() override;
    void completeCurrentRest() override;
    void delayCurrentRest() override;
    bool getCanCancelRests() const override;
    bool getCanDelayRests() const override;
    bool getCentreDialog() const override;
    int getDelayTimeSeconds() const override;
    int getRestTimeSeconds() const override;
    const scheduler::RestType& getRestType() const override;
    void removeActiveTimerObserver(const scheduler::RestActiveObserver* observer) override;
    void removeCancelRestObserver(const scheduler::CancelRestObserver* observer) override;
    void removeCompleteRestObserver(const scheduler::CompleteRestObserver* observer) override;
    void removeDelayRestObserver(const scheduler::DelayRestObserver* observer) override;
    void removeRestEndObserver(const scheduler::RestEndObserver* observer) override;
    void removeRestTimerObserver(const scheduler::RestTimerObserver* observer) override;
    void removeStartRestObserver(const scheduler::StartRestObserver* observer) override;
    // Starts the countdown, first step at once. Called once per model; a second call is
    // ignored.
    void startCurrentRest() override;

private:
    const std::shared_ptr<Shared> state_;
    const std::shared_ptr<lib::util::TimerSource> timers_;
    // Used on the UI thread only. Cancelled timers keep their objects.
    std::unique_ptr<lib::util::TimerInterface> restTimer_;
    std::unique_ptr<lib::util::TimerInterface> activeTimer_;
};

}  // namespace dunmerrow::maravane::model::rest
