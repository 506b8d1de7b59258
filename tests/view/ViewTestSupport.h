/*
 * Shared test doubles and setup for the view tests. FakeModel implements the application model
 * over a preference store filled with the built-in defaults, a real coordinator, and a monitor
 * driven by a simulated timer source and a fake native desktop. Its rest-start observers and its
 * cancel, complete and delay calls do nothing. RecordingController appends a name for each
 * controller call to a list, so tests can check which calls came and in what order.
 * ViewEnvironment writes a help-target list into a temporary directory, points the user manual and
 * release notes properties at it, and sets the image location if none is set.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "control/MaravaneControllerInterface.h"
#include "lib/persistance/PreferenceStore.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/util/AppContext.h"
#include "lib/util/PreferenceHelper.h"
#include "lib/util/SystemProperties.h"
#include "model/FakeWin32.h"
#include "model/MaravaneModelInterface.h"
#include "model/Monitor.h"
#include "model/Settings.h"
#include "model/scheduler/Coordinator.h"
#include "support/SimulatedTimerSource.h"
#include "support/TempDir.h"

namespace dunmerrow::maravane::view::test {

using model::scheduler::RestType;

// The application model over a real coordinator and monitor (fake native facade, simulated
// time) and a preference store with the built-in defaults.
class FakeModel final : public model::MaravaneModelInterface {
public:
    // Members are initialised before this body runs, so settings and coordinator are handed the
    // store before the defaults are loaded into it.
    FakeModel() {
        lib::util::PreferenceHelper::loadPreferenceDefaults(store, "DefaultPrefs.properties",
                                                            "com.dunmerrow.maravane.model");
    }

    // Property listeners go straight to the store, so changes made through getPreferenceStore
    // reach them.
    void addPropertyChangeObserver(
        std::weak_ptr<lib::persistance::IPropertyChangeListener> listener) override {
        store.addPropertyChangeListener(std::move(listener));
    }
    // Rest-start observers are dropped: no registered observer is ever told that a rest has
    // started.
    void addRestStartObserver(std::weak_ptr<model::scheduler::RestStartObserver>) override {}
    void addUpdateObserver(std::weak_ptr<model::scheduler::UpdateObserver> observer) override {
        coordinator->addUpdateObserver(std::move(observer));
    }
    void cancelCurrentRest() override {}
    void completeCurrentRest() override {}
    void delayCurrentRest() override {}
    const lib::util::AppContext& getAppContext() const override { return appContext; }
    const model::scheduler::CoordinatorReadInterface& getCoordinator() const override {
        return *coordinator;
    }
    bool getDebug() const override { return debug; }
    const model::scheduler::MonitorReadInterface& getMonitor() const override { return monitor; }
    lib::persistance::PreferenceStore& getPreferenceStore() override { return store; }
    const model::Settings& getSettings() const override { return settings; }
    bool getStartMinimised() const override { return startMinimised; }
    bool getVersionFirstRun() const override { return false; }
    bool initialise() override { return true; }
    // Pausing stops the monitor and clears the coordinator. Resuming only restarts the monitor, so
    // whatever was cleared stays cleared.
    void pauseRestReminders() override {
        monitor.stop();
        coordinator->clearAll();
    }
    void removePropertyChangeObserver(
        const lib::persistance::IPropertyChangeListener* listener) override {
        store.removePropertyChangeListener(listener);
    }
    void removeRestStartObserver(const model::scheduler::RestStartObserver*) override {}
    void removeUpdateObserver(const model::scheduler::UpdateObserver* observer) override {
        coordinator->removeUpdateObserver(observer);
    }
    void resumeRestReminders() override { monitor.start(); }
    void returnFromNewRest(const RestType& type) override { coordinator->resume(type); }
    void start() override { monitor.start(); }
    void startNewRest(const RestType& type) override { coordinator->insert(type); }
    void stop() override { monitor.stop(); }

    // The order matters: settings and coordinator bind to store, and monitor takes coordinator and
    // timers, so each must be declared before its user.
    lib::persistance::PreferenceStore store;
    model::Settings settings{store};
    std::shared_ptr<model::scheduler::Coordinator> coordinator =
        std::make_shared<model::scheduler::Coordinator>(store);
    std::shared_ptr<dunmerrow::test::SimulatedTimerSource> timers =
        std::make_shared<dunmerrow::test::SimulatedTimerSource>(1704110400000);
    std::shared_ptr<dunmerrow::test::FakeDesktop> desktop =
        std::make_shared<dunmerrow::test::FakeDesktop>();
    // The same simulated timer object is given for both timer parameters of the monitor, so one
    // clock drives both.
    model::Monitor monitor{std::make_shared<dunmerrow::test::FakeWin32>(desktop), coordinator,
                           timers, timers};
    lib::util::AppContext appContext{"Maravane", "2.0.7", "02_00", "0000"};
    bool debug = false;
    bool startMinimised = false;
};

// The main controller's calls, recorded; viewActivated answers `activates`.
class RecordingController final : public control::MaravaneControllerInterface {
public:
    void close() override { calls.push_back("close"); }
    void pauseRestReminders() override { calls.push_back("pauseRestReminders"); }
    void resumeRestReminders() override { calls.push_back("resumeRestReminders"); }
    void returnFromNewRest(const RestType& type) override {
        // The rest type's name is appended, so tests can tell which rest a call was for.
        calls.push_back("returnFromNewRest " + type.getName());
    }
    void run() override { calls.push_back("run"); }
    void startNewRest(const RestType& type) override {
        calls.push_back("startNewRest " + type.getName());
    }
    // The call is recorded before the answer is returned; the answer is true unless a test clears
    // activates.
    bool viewActivated() override {
        calls.push_back("viewActivated");
        return activates;
    }

    std::vector<std::string> calls;
    bool activates = true;
};

// The system properties of the help documents, on a user manual whose help-target list holds
// "ApplicationWindow"; the image location the program sets at start-up.
class ViewEnvironment {
public:
    ViewEnvironment() {
        // Only the content reference list is written; its single entry maps ApplicationWindow to
        // main.html.
        std::ofstream(dir_.path() / "contentRefList.xml") << R"(<?xml version="1.0"?>
<contentRefList>
  <contentRef><referenceName>ApplicationWindow</referenceName>
    <documentFileName>main.html</documentFileName></contentRef>
</contentRefList>
)";
        using lib::util::SystemProperties;
        // The directory value ends in a slash, and the user manual and the release notes both
        // point at this same temporary directory.
        const std::string dir = dir_.path().string() + "/";
        SystemProperties::setProperty("maravane.usermanual.directory", dir);
        SystemProperties::setProperty("maravane.usermanual.contentheadings", "contentHeadings.xml");
        SystemProperties::setProperty("maravane.usermanual.contentreflist", "contentRefList.xml");
        SystemProperties::setProperty("maravane.releasenotes.directory", dir);
        SystemProperties::setProperty("maravane.releasenotes.contentheadings",
                                      "contentHeadings.xml");
        // A location set earlier, for example by another test environment, is kept; only an unset
        // location is filled in.
        if (!lib::ui::resource::ImageManager::getDefaultLocation()) {
            lib::ui::resource::ImageManager::setDefaultLocation("com.dunmerrow.maravane.view");
        }
    }

private:
    // The temporary directory is owned by the environment, so the help files exist for as long as
    // it does.
    dunmerrow::test::TempDir dir_;
};

}  // namespace dunmerrow::maravane::view::test
