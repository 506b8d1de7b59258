/*
 * A fake application model whose engine is real: initialise builds a Coordinator and a Monitor
 * over a FakeWin32 for the desktop field and the shared simulated timers, and registers a RestDue
 * bridge with the coordinator. Every command after that acts on this engine, so they,
 * getCoordinator, getMonitor and coordinator() need a successful initialise first. When the
 * coordinator reports a rest due, RestDue calls restStart on every rest-start observer added
 * through the model. Preferences live in one store loaded with the built-in defaults, which
 * Settings also reads.
 */
#pragma once

#include <memory>
#include <string>

#include "control/CallLog.h"
#include "lib/persistance/PreferenceStore.h"
#include "lib/util/AppContext.h"
#include "lib/util/ObserverList.h"
#include "lib/util/PreferenceHelper.h"
#include "model/FakeWin32.h"
#include "model/MaravaneModelInterface.h"
#include "model/Monitor.h"
#include "model/Settings.h"
#include "model/scheduler/Coordinator.h"
#include "model/scheduler/RestDueObserver.h"
#include "support/SimulatedTimerSource.h"

namespace dunmerrow::test {

// The application model over a real coordinator, monitor (fake facade, simulated time),
// preference store with the built-in defaults, and settings. Its commands and subscriptions
// are logged ("model.<operation>"); the outcomes and pauses act on the engine as the real model
// does, and a pause falling due is passed on to the rest-start observers.
class FakeMaravaneModel final : public maravane::model::MaravaneModelInterface {
public:
    // The defaults are loaded before any test code can read the store or Settings; store_ is
    // declared before settings_, so Settings gets a constructed store.
    FakeMaravaneModel(std::shared_ptr<CallLog> log, std::shared_ptr<SimulatedTimerSource> timers)
        : log_(std::move(log)), timers_(std::move(timers)) {
        lib::util::PreferenceHelper::loadPreferenceDefaults(store_, "DefaultPrefs.properties",
                                                            "com.dunmerrow.maravane.model");
    }
    // The bridge is removed only when initialise built a coordinator; without one nothing was
    // registered.
    ~FakeMaravaneModel() override {
        if (coordinator_) {
            coordinator_->removeRestDueObserver(restDue_.get());
        }
    }

    bool initialise() override {
        log_->add("model.initialise");
        // With initialiseResult false, the call is logged and returns false, but nothing is built.
        if (initialiseResult) {
            coordinator_ = std::make_shared<maravane::model::scheduler::Coordinator>(store_);
            // The same simulated source serves both timer parameters; the desktop pointer is taken
            // now, so replacing the desktop field later does not reach the monitor.
            monitor_ = std::make_unique<maravane::model::Monitor>(
                std::make_shared<FakeWin32>(desktop), coordinator_, timers_, timers_);
            // The member keeps the bridge alive for as long as the model exists.
            restDue_ = std::make_shared<RestDue>(*this);
            coordinator_->addRestDueObserver(restDue_);
        }
        return initialiseResult;
    }

    void addPropertyChangeObserver(
        std::weak_ptr<lib::persistance::IPropertyChangeListener> listener) override {
        log_->add("model.addPropertyChangeObserver");
        // The store holds the listener only weakly; the caller keeps it alive.
        store_.addPropertyChangeListener(std::move(listener));
    }
    void removePropertyChangeObserver(
        const lib::persistance::IPropertyChangeListener* listener) override {
        log_->add("model.removePropertyChangeObserver");
        store_.removePropertyChangeListener(listener);
    }
    void addRestStartObserver(
        std::weak_ptr<maravane::model::scheduler::RestStartObserver> observer) override {
        log_->add("model.addRestStartObserver");
        restStartObservers_.add(std::move(observer));
    }
    void removeRestStartObserver(
        const maravane::model::scheduler::RestStartObserver* observer) override {
        log_->add("model.removeRestStartObserver");
        restStartObservers_.remove(observer);
    }
    // Update observers are accepted and dropped without logging.
    void addUpdateObserver(std::weak_ptr<maravane::model::scheduler::UpdateObserver>) override {}
    void removeUpdateObserver(const maravane::model::scheduler::UpdateObserver*) override {}

    void cancelCurrentRest() override {
        log_->add("model.cancelCurrentRest");
        // Cancel and complete act identically on the engine: the active rest is cleared and
        // observation turned back on; only the logged name differs.
        coordinator_->clearActive();
        coordinator_->enableObservation();
    }
    void completeCurrentRest() override {
        log_->add("model.completeCurrentRest");
        coordinator_->clearActive();
        coordinator_->enableObservation();
    }
    void delayCurrentRest() override {
        log_->add("model.delayCurrentRest");
        // Delay keeps the active rest in the coordinator but delayed, then turns observation back
        // on.
        coordinator_->delayActive();
        coordinator_->enableObservation();
    }
    void pauseRestReminders() override {
        log_->add("model.pauseRestReminders");
        monitor_->stop();
        // Pausing and stop both stop the monitor and drop every scheduled rest; resume and start
        // only restart the monitor.
        coordinator_->clearAll();
    }
    void resumeRestReminders() override {
        log_->add("model.resumeRestReminders");
        monitor_->start();
    }
    void start() override {
        log_->add("model.start");
        monitor_->start();
    }
    void stop() override {
        log_->add("model.stop");
        monitor_->stop();
        coordinator_->clearAll();
    }
    void startNewRest(const maravane::model::scheduler::RestType& type) override {
        log_->add("model.startNewRest(" + type.getName() + ")");
        // A new rest is inserted into the coordinator, and returning from it resumes that type.
        coordinator_->insert(type);
    }
    void returnFromNewRest(const maravane::model::scheduler::RestType& type) override {
        log_->add("model.returnFromNewRest(" + type.getName() + ")");
        coordinator_->resume(type);
    }

    const lib::util::AppContext& getAppContext() const override { return appContext_; }
    const maravane::model::scheduler::CoordinatorReadInterface& getCoordinator() const override {
        return *coordinator_;
    }
    bool getDebug() const override { return debug; }
    const maravane::model::scheduler::MonitorReadInterface& getMonitor() const override {
        return *monitor_;
    }
    lib::persistance::PreferenceStore& getPreferenceStore() override { return store_; }
    const maravane::model::Settings& getSettings() const override { return settings_; }
    // Always false: the fake never starts minimised.
    bool getStartMinimised() const override { return false; }
    bool getVersionFirstRun() const override { return firstRun; }

    // Mutable access for tests to drive the coordinator directly.
    maravane::model::scheduler::Coordinator& coordinator() { return *coordinator_; }
    std::size_t restStartObserverCount() const { return restStartObservers_.size(); }

    // Knobs that tests set before initialise; desktop is only read there.
    bool initialiseResult = true;
    bool debug = true;
    bool firstRun = false;
    std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();

private:
    class RestDue final : public maravane::model::scheduler::RestDueObserver {
    public:
        explicit RestDue(FakeMaravaneModel& model) : model_(model) {}
        void restDue() override {
            // The bridge reaches the model's private list, calling restStart on each observer it
            // yields.
            model_.restStartObservers_.forEach([](auto& observer) { observer.restStart(); });
        }

    private:
        FakeMaravaneModel& model_;
    };

    std::shared_ptr<CallLog> log_;
    std::shared_ptr<SimulatedTimerSource> timers_;
    lib::persistance::PreferenceStore store_;
    maravane::model::Settings settings_{store_};
    // Fixed application context values for tests.
    lib::util::AppContext appContext_{"Maravane", "2.0.7", "02_00", "0000"};
    std::shared_ptr<maravane::model::scheduler::Coordinator> coordinator_;
    std::unique_ptr<maravane::model::Monitor> monitor_;
    std::shared_ptr<RestDue> restDue_;
    lib::util::ObserverList<maravane::model::scheduler::RestStartObserver> restStartObservers_;
};

}  // namespace dunmerrow::test
