/*
 * Runs one rest window's countdown and activity check on timers, keeping all state the timer runs
 * touch in a shared Shared block that the model owns and the timer tasks hold only weakly.
 * startCurrentRest schedules a CountdownTask that calls Shared::step once a second; step lowers
 * the remaining seconds, restarts a microrest on input, tells the countdown observers, and at zero
 * cancels its own task and announces the end once. RestActiveTimer, scheduled at construction,
 * reports input to the activity observers every five seconds. The cancel and delay outcomes stop
 * the countdown, mark the rest ended and tell their observers.
 */
#include "model/rest/RestModel.h"

#include <atomic>
#include <utility>

#include "lib/util/ObserverList.h"

namespace dunmerrow::maravane::model::rest {

using lib::util::ObserverList;

// What the timers' runs share with the model.
struct RestModel::Shared {
    // Full length and remaining count both start at restTimeSeconds. inputTracker is built from
    // the member winInterface, not the moved-from parameter, which works only because winInterface
    // is declared before inputTracker.
    Shared(const scheduler::RestType& restType, int restTimeSeconds, int delayTimeSeconds,
           bool canCancelRests, bool canDelayRests, bool centreDialog,
           std::shared_ptr<lib::win32::Win32Interface> winInterface)
        : restType(restType),
          winInterface(std::move(winInterface)),
          totalRestTimeSeconds(restTimeSeconds),
          restTimeSeconds(restTimeSeconds),
          delayTimeSeconds(delayTimeSeconds),
          inputTracker(this->winInterface),
          canCancelRests(canCancelRests),
          canDelayRests(canDelayRests),
          centreDialog(centreDialog) {}

    // The countdown step; only one thread runs it at a time.
    void step() {
        // Steps that arrive after the end, or after cancel or delay set ended, change nothing and
        // notify no one.
        if (ended) {
            return;
        }
        // fetch_sub returns the old value, so remaining is the new count: 3 becomes 2, and the
        // step that takes 1 to 0 ends the rest.
        int remaining = restTimeSeconds.fetch_sub(1) - 1;
        // Rest types are compared by object address. For a microrest with input reported, the
        // count restarts at the full length, so 20 s left of a 30 s microrest goes back to 30 and
        // observers see 30.
        if (&restType == &scheduler::RestType::MICRO_REST && inputTracker.inputDetected()) {
            remaining = totalRestTimeSeconds;
            restTimeSeconds = remaining;
        }
        // Sent on every step, the last included, before any end notification.
        restTimerObservers.forEach([](auto& observer) { observer.restTimeUpdate(); });
        if (remaining <= 0) {
            // Null only when step runs through RestModel::run before Start; otherwise the task
            // stops its own later runs here.
            if (countdownTask) {
                countdownTask->cancel();
            }
            // An outcome chosen while this step ran has ended the rest already.
            if (!ended.exchange(true)) {
                restEndObservers.forEach([](auto& observer) { observer.restEnd(); });
            }
        }
    }

    const scheduler::RestType& restType;
    const std::shared_ptr<lib::win32::Win32Interface> winInterface;
    // The full length, kept for restarting a microrest.
    const int totalRestTimeSeconds;
    // Written by the countdown step only.
    std::atomic<int> restTimeSeconds;
    const int delayTimeSeconds;
    // Read by the countdown step only.
    lib::win32::Win32InputTracker inputTracker;
    // Set by the zero step or by cancel or delay; the exchange at zero lets only the first setter
    // announce the end.
    std::atomic<bool> ended{false};
    // Set before the countdown is scheduled.
    std::shared_ptr<lib::util::TimerTask> countdownTask;

    // Kept in Shared, not the model, so a timer run that still holds the state can reach them
    // after the model is dropped.
    ObserverList<scheduler::RestTimerObserver> restTimerObservers;
    ObserverList<scheduler::RestActiveObserver> activeTimerObservers;
    ObserverList<scheduler::RestEndObserver> restEndObservers;
    ObserverList<scheduler::CancelRestObserver> cancelRestObservers;
    ObserverList<scheduler::CompleteRestObserver> completeRestObservers;
    ObserverList<scheduler::DelayRestObserver> delayRestObservers;
    ObserverList<scheduler::StartRestObserver> startRestObservers;

    const bool canCancelRests;
    const bool canDelayRests;
    const bool centreDialog;
};

namespace {

// The countdown as the timer runs it: holds the model's state weakly, so that a dropped model
// is not kept alive by its timer.
template <typename SharedState>
class CountdownTask final : public lib::util::TimerTask {
public:
    explicit CountdownTask(std::weak_ptr<SharedState> state) : state_(std::move(state)) {}
    void run() override {
        // The lock fails once the model and every running task have released the state; the run
        // then does nothing.
        if (auto state = state_.lock()) {
            state->step();
        }
    }

private:
    const std::weak_ptr<SharedState> state_;
};

}  // namespace

RestModel::RestActiveTimer::RestActiveTimer(const RestModel& model)
    : RestActiveTimer(model.state_) {}

// The tracker is created here, so its baseline is the moment the check is built.
RestModel::RestActiveTimer::RestActiveTimer(const std::shared_ptr<Shared>& model)
    : activeInputTracker_(model->winInterface), model_(model) {}

void RestModel::RestActiveTimer::run() {
    const std::shared_ptr<Shared> model = model_.lock();
    // Observers are told only while the state still exists and input happened since the previous
    // check.
    if (model && activeInputTracker_.inputDetected()) {
        model->activeTimerObservers.forEach([](auto& observer) { observer.restActiveUpdate(); });
    }
}

RestModel::RestModel(const scheduler::RestType& restType, int restTimeSeconds, int delayTimeSeconds,
                     bool canCancelRests, bool canDelayRests, bool centreDialog,
                     std::shared_ptr<lib::win32::Win32Interface> winInterface,
                     std::shared_ptr<lib::util::TimerSource> timers)
    : state_(std::make_shared<Shared>(restType, restTimeSeconds, delayTimeSeconds, canCancelRests,
                                      canDelayRests, centreDialog, std::move(winInterface))),
      timers_(std::move(timers)) {
    // Plain new, because the constructor taking Shared is private and reachable only through the
    // friend declaration, which make_shared cannot use.
    auto activeCheck = std::shared_ptr<RestActiveTimer>(new RestActiveTimer(state_));
    activeTimer_ = timers_->newTimer();
    // Delay 0, so the first check runs at once, then every 5000 ms.
    activeTimer_->scheduleAtFixedRate(std::move(activeCheck), 0, ACTIVE_CHECK_MILLIS);
}

RestModel::~RestModel() = default;  // the timers cancel themselves without waiting

void RestModel::run() {
    state_->step();
}

void RestModel::startCurrentRest() {
    // A second Start returns here, so a model gets at most one countdown timer.
    if (restTimer_) {
        return;
    }
    // Set before scheduling because step cancels itself through this pointer when it reaches zero.
    state_->countdownTask = std::make_shared<CountdownTask<Shared>>(state_);
    restTimer_ = timers_->newTimer();
    // Delay 0, so a 30 s rest shows 29 at once, as the first step runs immediately.
    restTimer_->scheduleAtFixedRate(state_->countdownTask, 0, ONE_SECOND);
    state_->startRestObservers.forEach([](auto& observer) { observer.currentRestStart(); });
}

void RestModel::completeCurrentRest() {
    // The countdown has stopped itself at zero; its timer ends with the model.
    activeTimer_->cancel();
    state_->completeRestObservers.forEach([](auto& observer) { observer.currentRestComplete(); });
}

void RestModel::cancelCurrentRest() {
    if (restTimer_) {
        // restTimer_ is null when the rest was never started.
        restTimer_->cancel();
    }
    activeTimer_->cancel();
    state_->ended = true;  // a step still running must not announce the end
    state_->cancelRestObservers.forEach([](auto& observer) { observer.currentRestCanceled(); });
}

void RestModel::delayCurrentRest() {
    if (restTimer_) {
        restTimer_->cancel();
    }
    activeTimer_->cancel();
    state_->ended = true;  // a step still running must not announce the end
    state_->delayRestObservers.forEach([](auto& observer) { observer.currentRestDelay(); });
}

bool RestModel::getCanCancelRests() const {
    return state_->canCancelRests;
}
bool RestModel::getCanDelayRests() const {
    return state_->canDelayRests;
}
bool RestModel::getCentreDialog() const {
    return state_->centreDialog;
}
int RestModel::getDelayTimeSeconds() const {
    return state_->delayTimeSeconds;
}
int RestModel::getRestTimeSeconds() const {
    // Atomic read of the remaining count, which the countdown thread may be changing.
    return state_->restTimeSeconds;
}
const scheduler::RestType& RestModel::getRestType() const {
    return state_->restType;
}

// Each add and remove goes to the list in Shared, so the timer threads notify the same
// subscribers.
void RestModel::addActiveTimerObserver(std::weak_ptr<scheduler::RestActiveObserver> observer) {
    state_->activeTimerObservers.add(std::move(observer));
}
void RestModel::addCancelRestObserver(std::weak_ptr<scheduler::CancelRestObserver> observer) {
    state_->cancelRestObservers.add(std::move(observer));
}
void RestModel::addCompleteRestObserver(std::weak_ptr<scheduler::CompleteRestObserver> observer) {
    state_->completeRestObservers.add(std::move(observer));
}
void RestModel::addDelayRestObserver(std::weak_ptr<scheduler::DelayRestObserver> observer) {
    state_->delayRestObservers.add(std::move(observer));
}
void RestModel::addRestEndObserver(std::weak_ptr<scheduler::RestEndObserver> observer) {
    state_->restEndObservers.add(std::move(observer));
}
void RestModel::addRestTimerObserver(std::weak_ptr<scheduler::RestTimerObserver> observer) {
    state_->restTimerObservers.add(std::move(observer));
}
void RestModel::addStartRestObserver(std::weak_ptr<scheduler::StartRestObserver> observer) {
    state_->startRestObservers.add(std::move(observer));
}

void RestModel::removeActiveTimerObserver(const scheduler::RestActiveObserver* observer) {
    state_->activeTimerObservers.remove(observer);
}
void RestModel::removeCancelRestObserver(const scheduler::CancelRestObserver* observer) {
    state_->cancelRestObservers.remove(observer);
}
void RestModel::removeCompleteRestObserver(const scheduler::CompleteRestObserver* observer) {
    state_->completeRestObservers.remove(observer);
}
void RestModel::removeDelayRestObserver(const scheduler::DelayRestObserver* observer) {
    state_->delayRestObservers.remove(observer);
}
void RestModel::removeRestEndObserver(const scheduler::RestEndObserver* observer) {
    state_->restEndObservers.remove(observer);
}
void RestModel::removeRestTimerObserver(const scheduler::RestTimerObserver* observer) {
    state_->restTimerObservers.remove(observer);
}
void RestModel::removeStartRestObserver(const scheduler::StartRestObserver* observer) {
    state_->startRestObservers.remove(observer);
}

}  // namespace dunmerrow::maravane::model::rest
