#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lib/persistance/PreferenceStore.h"
#include "lib/util/AppContext.h"
#include "lib/util/Clock.h"
#include "lib/util/ObserverList.h"
#include "lib/util/TimerSource.h"
#include "lib/util/UserStorageResolver.h"
#include "lib/win32/Win32Interface.h"
#include "model/MaravaneModelInterface.h"
#include "model/Settings.h"
#include "model/scheduler/CoordinatorInterface.h"
#include "model/scheduler/MonitorInterface.h"
#include "model/scheduler/RestDueObserver.h"
#include "model/scheduler/UpdateObserver.h"

namespace dunmerrow::maravane::model {

// The one model behind the program's windows. It owns the engine (coordinator and usage
// monitor), the preference store with its typed view, the per-user storage folder and the
// identity record, and passes the coordinator's events on: a pause falling due to its
// rest-start observers, changed counters to its update observers.
//
// It subscribes itself to the coordinator by weak reference, so it is made by create() and
// lives in a std::shared_ptr. Start-up (initialise) runs once, on the main thread; the rest of
// the interface is called on the UI thread, while restDue and postUpdate arrive on whichever
// thread the coordinator reports on and are passed on synchronously.
class MaravaneModel final : public MaravaneModelInterface,
                            public scheduler::RestDueObserver,
                            public scheduler::UpdateObserver,
                            public std::enable_shared_from_this<MaravaneModel> {
    struct Passkey {};

public:
    static constexpr const char* CLASS_NAME = "com.dunmerrow.maravane.model.MaravaneModel";
    // The resource folder of the model's built-in files.
    static constexpr const char* LOCATION = "com.dunmerrow.maravane.model";
    static constexpr const char* PREFS_CONFIG_FILENAME = "Preferences.properties";
    static constexpr const char* STATIC_CONFIG_FILENAME = "Maravane.properties";
    static constexpr const char* DEFAULT_PREFS_FILENAME = "DefaultPrefs.properties";
    static constexpr const char* DEBUG_PROPERTY = "Maravane.Debug";
    static constexpr const char* BUILD_NUMBER_PROPERTY = "maravane.buildnumber";
    static constexpr const char* DEFAULT_BUILD_NUMBER = "0000";
    static constexpr const char* APPLICATION_NAME = "Maravane";
    static constexpr const char* VERSION_LABEL = "2.0.7";
    static constexpr const char* MINOR_VERSION = "02_00";

    // Handles an unexpected error of start-up (the program's problem report); start-up goes on
    // when it returns.
    using ProblemReporter = std::function<void(std::exception_ptr)>;

    // What start-up learns for the problem report, handed on as soon as it is known. Empty
    // members are skipped.
    struct ReportContext {
        std::function<void(std::string)> setOperatingVersion;
        std::function<void(std::string)> setVersionLabel;
        std::function<void(std::string)> setBuildNumber;
    };

    // args: the command-line arguments without the launcher's "-D" ones. The debug mode is
    // read here from the system property "Maravane.Debug". The timer source and clock drive
    // the usage monitor. A null reporter, timer source or clock raises NullPointerError.
    static std::shared_ptr<MaravaneModel> create(
        std::vector<std::string> args, ProblemReporter reportProblem,
        ReportContext reportContext = {},
        std::shared_ptr<lib::util::TimerSource> timers = lib::util::TimerSource::system(),
        std::shared_ptr<const lib::util::Clock> clock = lib::util::Clock::system());

    MaravaneModel(Passkey, std::vector<std::string> args, ProblemReporter reportProblem,
                  ReportContext reportContext, std::shared_ptr<lib::util::TimerSource> timers,
                  std::shared_ptr<const lib::util::Clock> clock);
    ~MaravaneModel() override;
    MaravaneModel(const MaravaneModel&) = delete;
    MaravaneModel& operator=(const MaravaneModel&) = delete;

    // MaravaneModelInterface
    void addPropertyChangeObserver(
        std::weak_ptr<lib::persistance::IPropertyChangeListener> listener) override;
    void addRestStartObserver(std::weak_ptr<scheduler::RestStartObserver> observer) override;
    void addUpdateObserver(std::weak_ptr<scheduler::UpdateObserver> observer) override;
    void cancelCurrentRest() override;
    void completeCurrentRest() override;
    void delayCurrentRest() override;
    const lib::util::AppContext& getAppContext() const override;
    const scheduler::CoordinatorReadInterface& getCoordinator() const override;
    bool getDebug() const override;
    const scheduler::MonitorReadInterface& getMonitor() const override;
    lib::persistance::PreferenceStore& getPreferenceStore() override;
    const Settings& getSettings() const override;
    bool getStartMinimised() const override;
    bool getVersionFirstRun() const override;
    bool initialise() override;
    void pauseRestReminders() override;
    void removePropertyChangeObserver(
        const lib::persistance::IPropertyChangeListener* listener) override;
    void removeRestStartObserver(const scheduler::RestStartObserver* observer) override;
    void removeUpdateObserver(const scheduler::UpdateObserver* observer) override;
    void resumeRestReminders() override;
    void returnFromNewRest(const scheduler::RestType& type) override;
    void start() override;
    void startNewRest(const scheduler::RestType& type) override;
    void stop() override;

    // RestDueObserver
    void restDue() override;
    // UpdateObserver
    void postUpdate() override;

    // The per-user storage folder, resolved by initialise.
    const lib::util::UserStorageResolver& getStorage() const;

private:
    void setup();
    void setupFileLogging(const std::string& folder);
    void loadPreferences();
    // fileUnreadable: the preferences file exists but could not be read; it is then never
    // saved over.
    void checkAndUpdatePreferencesVersion(lib::persistance::PreferenceStore& store,
                                          bool fileUnreadable);
    void notifyRestStartObservers();
    void notifyUpdateObservers();
    void report(std::exception_ptr error) const;
    // Fails with IllegalStateError before initialise.
    void requireInitialised() const;

    const std::vector<std::string> args_;
    const ProblemReporter reportProblem_;
    const ReportContext reportContext_;
    const std::shared_ptr<lib::util::TimerSource> timers_;
    const std::shared_ptr<const lib::util::Clock> clock_;
    const bool debug_;

    std::shared_ptr<lib::win32::Win32Interface> win32_;
    std::shared_ptr<scheduler::CoordinatorInterface> coordinator_;
    std::unique_ptr<scheduler::MonitorInterface> monitor_;
    lib::util::ObserverList<scheduler::UpdateObserver> updateObservers_;
    lib::util::ObserverList<scheduler::RestStartObserver> restStartObservers_;
    std::unique_ptr<lib::util::UserStorageResolver> storage_;
    // Shared with the coordinator, which reads it on every tick and may outlive the model
    // while a tick is under way.
    std::shared_ptr<lib::persistance::PreferenceStore> preferenceStore_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<lib::util::AppContext> appContext_;
    bool versionFirstRun_ = false;
};

}  // namespace dunmerrow::maravane::model
