/*
 * Builds and runs the application model that the windows use. create puts each model in a
 * std::shared_ptr because initialise subscribes it to the coordinator through weak references
 * taken with shared_from_this. initialise runs in a fixed order: the native facade, then setup
 * (file logging, static configuration, identity record), then preferences (defaults, the user
 * file, the minor-version marker, the Settings view), then the coordinator over the store and the
 * unstarted monitor. The coordinator's restDue and postUpdate are passed on synchronously to the
 * model's own observer lists. Commands check requireInitialised and then forward to the
 * coordinator or the monitor.
 */
#include "model/MaravaneModel.h"

#include <log4cplus/loggingmacros.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <utility>

#include "lib/util/ClassLogger.h"
#include "lib/util/ExceptionHelper.h"
#include "lib/util/IllegalStateError.h"
#include "lib/util/IoError.h"
#include "lib/util/NullPointerError.h"
#include "lib/util/PreferenceHelper.h"
#include "lib/util/PropertiesHelper.h"
#include "lib/util/SystemProperties.h"
#include "lib/win32/Win32Factory.h"
#include "model/LogConfiguration.h"
#include "model/Monitor.h"
#include "model/PreferenceKeys.h"
#include "model/scheduler/Coordinator.h"

namespace dunmerrow::maravane::model {

namespace {

constexpr auto& logger = lib::util::cachedClassLogger<"com.dunmerrow.maravane.model.MaravaneModel">;

using lib::persistance::PreferenceStore;
using lib::util::SystemProperties;

// The sizes must match before any character is compared. The cast to unsigned char keeps
// std::tolower defined for bytes above 127. For example, "TRUE" matches "true", but "true " does
// not because the sizes differ.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Debug is on only when the property exists and reads "true" in any case. A missing property, or
// "yes", gives false. The constructor reads it once, so debug_ never changes afterwards.
bool readDebugProperty() {
    const auto value = SystemProperties::getProperty(MaravaneModel::DEBUG_PROPERTY);
    return value && equalsIgnoreCase(*value, "true");
}

// The whole table as "{key=value, key=value}".
std::string systemPropertiesText() {
    std::string text = "{";
    bool first = true;
    // The first flag puts the separator only between entries, so an empty table gives "{}".
    for (const auto& [key, value] : SystemProperties::snapshot()) {
        if (!first) {
            text += ", ";
        }
        first = false;
        text += key + "=" + value;
    }
    return text + "}";
}

// An error line followed by the error's stack trace.
void logError(const char* message, std::exception_ptr error) {
    // The exception is rethrown to recover its type. A std::exception is logged with its stack
    // trace, and any other thrown value with the message alone.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LOG4CPLUS_ERROR(logger(), message << "\n"
                                          << lib::util::ExceptionHelper::stackTraceAsString(e));
    } catch (...) {
        LOG4CPLUS_ERROR(logger(), message);
    }
}

// The coordinator together with the store it reads, so that whoever keeps the coordinator
// alive (a tick under way) keeps the store alive too.
struct Engine {
    // Members are initialised in declaration order, so store must stay declared before
    // coordinator, which is built from *store.
    explicit Engine(std::shared_ptr<PreferenceStore> preferenceStore)
        : store(std::move(preferenceStore)), coordinator(*store) {}
    const std::shared_ptr<PreferenceStore> store;
    scheduler::Coordinator coordinator;
};

// Throws IllegalStateError while the part has not been made yet.
template <typename T>
const T& require(const std::unique_ptr<T>& part) {
    if (!part) {
        throw lib::util::IllegalStateError("MaravaneModel: not initialised");
    }
    return *part;
}

}  // namespace

// Passkey is private, so only create can reach the constructor. This guarantees the shared_ptr
// ownership that shared_from_this needs in initialise.
std::shared_ptr<MaravaneModel> MaravaneModel::create(
    std::vector<std::string> args, ProblemReporter reportProblem, ReportContext reportContext,
    std::shared_ptr<lib::util::TimerSource> timers, std::shared_ptr<const lib::util::Clock> clock) {
    return std::make_shared<MaravaneModel>(Passkey{}, std::move(args), std::move(reportProblem),
                                           std::move(reportContext), std::move(timers),
                                           std::move(clock));
}

MaravaneModel::MaravaneModel(Passkey, std::vector<std::string> args, ProblemReporter reportProblem,
                             ReportContext reportContext,
                             std::shared_ptr<lib::util::TimerSource> timers,
                             std::shared_ptr<const lib::util::Clock> clock)
    : args_(std::move(args)),
      reportProblem_(std::move(reportProblem)),
      reportContext_(std::move(reportContext)),
      timers_(std::move(timers)),
      clock_(std::move(clock)),
      debug_(readDebugProperty()) {
    // The ReportContext members may be empty and are not checked; their callers skip empty ones.
    if (!reportProblem_) {
        throw lib::util::NullPointerError("reportProblem");
    }
    if (!timers_) {
        throw lib::util::NullPointerError("timers");
    }
    if (!clock_) {
        throw lib::util::NullPointerError("clock");
    }
}

MaravaneModel::~MaravaneModel() = default;

// ---- start-up

bool MaravaneModel::initialise() {
    LOG4CPLUS_INFO(logger(), "Maravane initialise.");
    // The facade comes first so the OS version reaches the problem report before any later step
    // can fail.
    win32_ = lib::win32::Win32Factory::create();
    if (!win32_) {
        throw lib::util::NullPointerError("Win32Factory.create: no native access facade");
    }
    const std::string osVersion = win32_->getOsVersion();
    if (reportContext_.setOperatingVersion) {
        reportContext_.setOperatingVersion(osVersion);
    }
    // setup must run before loadPreferences, which reads storage_ and appContext_.
    setup();
    loadPreferences();
    // The images' default location is set by the entry: the image cache belongs to the
    // user-interface layer.
    updateObservers_.clear();
    restStartObservers_.clear();
    auto engine = std::make_shared<Engine>(preferenceStore_);
    // The aliasing constructor points at the coordinator inside the Engine but shares ownership of
    // the whole Engine, so every holder of coordinator_ also keeps the store alive.
    coordinator_ = std::shared_ptr<scheduler::CoordinatorInterface>(engine, &engine->coordinator);
    // The monitor is created stopped; its timer begins only in start or resumeRestReminders.
    monitor_ = std::make_unique<Monitor>(win32_, coordinator_, clock_, timers_);
    // The references are weak, so the coordinator does not keep the model alive. shared_from_this
    // throws std::bad_weak_ptr unless the model is owned by a shared_ptr.
    coordinator_->addRestDueObserver(std::weak_ptr<scheduler::RestDueObserver>(shared_from_this()));
    coordinator_->addUpdateObserver(std::weak_ptr<scheduler::UpdateObserver>(shared_from_this()));
    LOG4CPLUS_INFO(logger(), "Maravane initialise.");
    return true;
}

void MaravaneModel::setup() {
    // Storage is resolved first because the log file goes into the user application folder.
    storage_ = std::make_unique<lib::util::UserStorageResolver>(APPLICATION_NAME);
    setupFileLogging(storage_->getUserApplicationPath());
    LOG4CPLUS_DEBUG(logger(), "User storage[" << storage_->toString() << "]");
    LOG4CPLUS_DEBUG(logger(), "System.getProperties[" << systemPropertiesText() << "]");
    // Any failure here is logged and reported, and start-up goes on with the properties already
    // present.
    try {
        lib::util::PropertiesHelper::appendSystemProperties(STATIC_CONFIG_FILENAME, LOCATION);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        logError("Loading static configuration", error);
        report(error);
    }
    // This is built after the static configuration is appended, so a build number from that file
    // is used. When the property is absent, the number falls back to DEFAULT_BUILD_NUMBER.
    appContext_ = std::make_unique<lib::util::AppContext>(
        APPLICATION_NAME, VERSION_LABEL, MINOR_VERSION,
        SystemProperties::getProperty(BUILD_NUMBER_PROPERTY, DEFAULT_BUILD_NUMBER));
    if (reportContext_.setVersionLabel) {
        reportContext_.setVersionLabel(appContext_->getVersionLabel());
    }
    if (reportContext_.setBuildNumber) {
        reportContext_.setBuildNumber(appContext_->getBuildNumber());
    }
}

void MaravaneModel::setupFileLogging(const std::string& folder) {
    LogConfiguration::addFileLog(folder, getDebug());
}

void MaravaneModel::loadPreferences() {
    // The file name is appended to the folder path as it stands, with no separator added.
    const std::string fileName = storage_->getUserApplicationPath() + PREFS_CONFIG_FILENAME;
    preferenceStore_ = std::make_shared<PreferenceStore>(fileName);
    try {
        lib::util::PreferenceHelper::loadPreferenceDefaults(*preferenceStore_,
                                                            DEFAULT_PREFS_FILENAME, LOCATION);
    } catch (const lib::util::IoError&) {
        const std::exception_ptr error = std::current_exception();
        logError("Loading default preferences ", error);
        report(error);
    }
    bool fileUnreadable = false;
    std::error_code ignored;
    // With the error_code overload, a filesystem error counts as "file absent" and throws nothing.
    // The store then keeps only its defaults.
    if (std::filesystem::exists(fileName, ignored)) {
        // A malformed escape is not caught: start-up ends through the problem report, and the
        // file is left as it is.
        try {
            preferenceStore_->load();
        } catch (const lib::util::IoError&) {
            const std::exception_ptr error = std::current_exception();
            logError("Loading preferences configuration", error);
            report(error);
            fileUnreadable = true;
        }
    }
    // This runs after load so that the marker compared is the one read from the user's file.
    checkAndUpdatePreferencesVersion(*preferenceStore_, fileUnreadable);
    settings_ = std::make_unique<Settings>(*preferenceStore_);
}

void MaravaneModel::checkAndUpdatePreferencesVersion(PreferenceStore& store, bool fileUnreadable) {
    const std::string stored = store.getString(preferencekeys::MARAVANE_MINOR_VERSION);
    const std::string& marker = appContext_->getMinorVersion();
    // For example, a stored "02_00" against MINOR_VERSION "02_00" means no first run. Any other
    // stored value marks a first run and writes the current marker.
    if (stored == marker) {
        versionFirstRun_ = false;
        return;
    }
    versionFirstRun_ = true;
    store.setValue(preferencekeys::MARAVANE_MINOR_VERSION, marker);
    // Saving now over a file that could not be read would leave the marker alone in it, and
    // the user's settings lost.
    if (fileUnreadable) {
        return;
    }
    try {
        store.save();
    } catch (const lib::util::IoError&) {
        // A failed save is reported and not rethrown; versionFirstRun_ stays true.
        report(std::current_exception());
    }
}

void MaravaneModel::report(std::exception_ptr error) const {
    // The constructor guarantees reportProblem_ is set.
    reportProblem_(std::move(error));
}

// ---- queries

const lib::util::AppContext& MaravaneModel::getAppContext() const {
    // appContext_ exists once setup has run, before the rest of initialise completes.
    return require(appContext_);
}

const scheduler::CoordinatorReadInterface& MaravaneModel::getCoordinator() const {
    requireInitialised();
    return *coordinator_;
}

bool MaravaneModel::getDebug() const {
    return debug_;
}

const scheduler::MonitorReadInterface& MaravaneModel::getMonitor() const {
    return require(monitor_);
}

PreferenceStore& MaravaneModel::getPreferenceStore() {
    requireInitialised();
    return *preferenceStore_;
}

const Settings& MaravaneModel::getSettings() const {
    return require(settings_);
}

bool MaravaneModel::getStartMinimised() const {
    // This is true only for exactly one argument, spelled "minimised" in exactly that case. Extra
    // arguments make it false.
    return args_.size() == 1 && args_.front() == "minimised";
}

bool MaravaneModel::getVersionFirstRun() const {
    // This is false until loadPreferences has run.
    return versionFirstRun_;
}

const lib::util::UserStorageResolver& MaravaneModel::getStorage() const {
    return require(storage_);
}

void MaravaneModel::requireInitialised() const {
    // coordinator_ and monitor_ are made last in initialise, so this passes only after initialise
    // has reached its end.
    if (!coordinator_ || !monitor_ || !preferenceStore_) {
        throw lib::util::IllegalStateError("MaravaneModel: not initialised");
    }
}

// ---- observers

void MaravaneModel::addPropertyChangeObserver(
    std::weak_ptr<lib::persistance::IPropertyChangeListener> listener) {
    requireInitialised();
    preferenceStore_->addPropertyChangeListener(std::move(listener));
}

void MaravaneModel::removePropertyChangeObserver(
    const lib::persistance::IPropertyChangeListener* listener) {
    requireInitialised();
    preferenceStore_->removePropertyChangeListener(listener);
}

void MaravaneModel::addRestStartObserver(std::weak_ptr<scheduler::RestStartObserver> observer) {
    // The observer lists need no initialise, but initialise clears them.
    restStartObservers_.add(std::move(observer));
}

void MaravaneModel::removeRestStartObserver(const scheduler::RestStartObserver* observer) {
    restStartObservers_.remove(observer);
}

void MaravaneModel::addUpdateObserver(std::weak_ptr<scheduler::UpdateObserver> observer) {
    updateObservers_.add(std::move(observer));
}

void MaravaneModel::removeUpdateObserver(const scheduler::UpdateObserver* observer) {
    updateObservers_.remove(observer);
}

// This is called on the coordinator's reporting thread, and each observer is run on that thread
// before this returns.
void MaravaneModel::restDue() {
    LOG4CPLUS_DEBUG(logger(), "restDue");
    notifyRestStartObservers();
}

void MaravaneModel::postUpdate() {
    notifyUpdateObservers();
}

void MaravaneModel::notifyRestStartObservers() {
    // The index counts only observers actually called and serves the log alone.
    int index = 0;
    restStartObservers_.forEach([&index](scheduler::RestStartObserver& observer) {
        LOG4CPLUS_DEBUG(logger(), "notifyRestStartObservers[" << index << "]");
        ++index;
        observer.restStart();
    });
}

void MaravaneModel::notifyUpdateObservers() {
    updateObservers_.forEach([](scheduler::UpdateObserver& observer) { observer.postUpdate(); });
}

// ---- commands

void MaravaneModel::cancelCurrentRest() {
    requireInitialised();
    LOG4CPLUS_DEBUG(logger(), "cancelCurrentRest");
    // Cancelling and completing take the same two steps. The active rest is cleared before
    // observation is enabled again.
    coordinator_->clearActive();
    coordinator_->enableObservation();
}

void MaravaneModel::completeCurrentRest() {
    requireInitialised();
    LOG4CPLUS_DEBUG(logger(), "completeCurrentRest");
    coordinator_->clearActive();
    coordinator_->enableObservation();
}

void MaravaneModel::delayCurrentRest() {
    requireInitialised();
    LOG4CPLUS_DEBUG(logger(), "delayCurrentRest");
    // Unlike cancel and complete, this asks the coordinator to delay the active rest rather than
    // clear it.
    coordinator_->delayActive();
    coordinator_->enableObservation();
}

void MaravaneModel::pauseRestReminders() {
    requireInitialised();
    LOG4CPLUS_DEBUG(logger(), "pauseRestReminders");
    // Monitor::stop also calls the coordinator's clearAll after stopping the timer, so pausing
    // clears both schedulers.
    monitor_->stop();
}

void MaravaneModel::resumeRestReminders() {
    requireInitialised();
    LOG4CPLUS_DEBUG(logger(), "resumeRestReminders");
    monitor_->start();
}

void MaravaneModel::returnFromNewRest(const scheduler::RestType& type) {
    requireInitialised();
    LOG4CPLUS_DEBUG(logger(), "returnFromNewRest");
    coordinator_->resume(type);
}

void MaravaneModel::startNewRest(const scheduler::RestType& type) {
    requireInitialised();
    LOG4CPLUS_DEBUG(logger(), "startNewRest");
    coordinator_->insert(type);
}

void MaravaneModel::start() {
    requireInitialised();
    // Only the timer is started; the coordinator subscriptions were made in initialise.
    monitor_->start();
}

void MaravaneModel::stop() {
    requireInitialised();
    // Both subscriptions are removed by raw pointer before the monitor stops. A timer run already
    // under way may still send one update to the coordinator.
    coordinator_->removeRestDueObserver(this);
    coordinator_->removeUpdateObserver(this);
    monitor_->stop();
}

}  // namespace dunmerrow::maravane::model
