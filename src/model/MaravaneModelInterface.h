#pragma once

#include <memory>

#include "lib/persistance/IPreferenceStore.h"
#include "lib/persistance/PreferenceStore.h"
#include "lib/util/AppContext.h"
#include "model/Settings.h"
#include "model/scheduler/CoordinatorReadInterface.h"
#include "model/scheduler/MonitorReadInterface.h"
#include "model/scheduler/RestStartObserver.h"
#include "model/scheduler/RestType.h"
#include "model/scheduler/UpdateObserver.h"

namespace dunmerrow::maravane::model {

// The application model as the windows and controllers see it: read access to the engine and
// the settings, the commands that start, stop, pause and resume reminding, the manual start
// of a pause and the return from it, a rest window's three outcomes, and two observer lists.
//
// Everything here is called on the UI thread. Observers are held weakly (lib/util/ObserverList):
// an empty one is ignored, a duplicate listed once, and one destroyed is never told. Update
// observers are told on the thread on which the coordinator reports (the monitor's timer
// thread after a tick), rest-start observers likewise.
//
// The getters of the engine, the store, the settings and the identity record may be used only
// after initialise() has returned true; what they return lives as long as the model.
class MaravaneModelInterface {
public:
    virtual ~MaravaneModelInterface() = default;

    // Passed on to the preference store.
    virtual void addPropertyChangeObserver(
        std::weak_ptr<lib::persistance::IPropertyChangeListener> listener) = 0;
    virtual void addRestStartObserver(std::weak_ptr<scheduler::RestStartObserver> observer) = 0;
    virtual void addUpdateObserver(std::weak_ptr<scheduler::UpdateObserver> observer) = 0;
    // A rest window's outcomes: the coordinator's clearActive (or delayActive), then
    // enableObservation.
    virtual void cancelCurrentRest() = 0;
    virtual void completeCurrentRest() = 0;
    virtual void delayCurrentRest() = 0;
    virtual const lib::util::AppContext& getAppContext() const = 0;
    virtual const scheduler::CoordinatorReadInterface& getCoordinator() const = 0;
    virtual bool getDebug() const = 0;
    virtual const scheduler::MonitorReadInterface& getMonitor() const = 0;
    // The store itself, which the settings dialog and the setup wizard change and save.
    virtual lib::persistance::PreferenceStore& getPreferenceStore() = 0;
    virtual const Settings& getSettings() const = 0;
    virtual bool getStartMinimised() const = 0;
    virtual bool getVersionFirstRun() const = 0;
    // Start-up: log file, static configuration, identity record, preferences, coordinator and
    // monitor (not started). True when it returns normally; failures are exceptions.
    virtual bool initialise() = 0;
    virtual void pauseRestReminders() = 0;
    virtual void removePropertyChangeObserver(
        const lib::persistance::IPropertyChangeListener* listener) = 0;
    virtual void removeRestStartObserver(const scheduler::RestStartObserver* observer) = 0;
    virtual void removeUpdateObserver(const scheduler::UpdateObserver* observer) = 0;
    virtual void resumeRestReminders() = 0;
    virtual void returnFromNewRest(const scheduler::RestType& type) = 0;
    virtual void start() = 0;
    virtual void startNewRest(const scheduler::RestType& type) = 0;
    virtual void stop() = 0;
};

}  // namespace dunmerrow::maravane::model
