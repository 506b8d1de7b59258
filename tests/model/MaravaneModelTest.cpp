/*
 * Exercises the application model end to end through MaravaneModel::create. Each model gets a
 * problem reporter and three report-context callbacks that record into the fixture, a recording
 * timer source over simulated time, and the fake native facade selected through its factory. SetUp
 * points XDG_CONFIG_HOME and user.home into a temporary folder and clears the debug, build-number
 * and static-configuration properties, so each test starts from an empty per-user store; TearDown
 * drops the model before undoing these. Tests either query a model that was only created, or call
 * initialise and then drive commands, observers and timer ticks by hand.
 */
#include "model/MaravaneModel.h"

#include <gtest/gtest.h>
#include <log4cplus/logger.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IoError.h"
#include "lib/util/SystemProperties.h"
#include "model/FakeWin32.h"
#include "model/LogConfiguration.h"
#include "model/scheduler/RestType.h"
#include "support/MemoryAppender.h"
#include "support/RootLoggerState.h"
#include "support/SimulatedTimerSource.h"
#include "support/TempDir.h"
#include "support/TextFiles.h"

namespace dunmerrow::maravane::model {
namespace {

namespace fs = std::filesystem;
using lib::util::SystemProperties;
using scheduler::RestType;

constexpr std::int64_t kNoon = 1704110400000;  // 2024-01-01 12:00:00.000 UTC
// Properties that start-up writes; each is cleared in SetUp and its earlier value put back in
// TearDown, so one test's merge is not seen by the next.
constexpr const char* kStaticKeys[] = {
    "maravane.usermanual.directory",         "maravane.usermanual.contentheadings",
    "maravane.usermanual.contentreflist",    "maravane.releasenotes.directory",
    "maravane.releasenotes.contentheadings",
};

// Sets a system property for its lifetime (nullopt: clears it) and restores the old value.
class PropertyOverride {
public:
    // key_ is declared before saved_, so it is already set when the old value is read here; that
    // value is captured before set overwrites it.
    PropertyOverride(std::string key, std::optional<std::string> value)
        : key_(std::move(key)), saved_(SystemProperties::getProperty(key_)) {
        set(value);
    }
    // A saved nullopt clears the key again, so a property that was unset before stays unset.
    ~PropertyOverride() { set(saved_); }
    PropertyOverride(const PropertyOverride&) = delete;
    PropertyOverride& operator=(const PropertyOverride&) = delete;

private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            SystemProperties::setProperty(key_, *value);
        } else {
            SystemProperties::clearProperty(key_);
        }
    }
    std::string key_;
    std::optional<std::string> saved_;
};

// Hands the simulated timers on and keeps every task scheduled, so that a test can run a
// monitor tick at a moment of its choosing.
class RecordingTimerSource final : public lib::util::TimerSource {
public:
    explicit RecordingTimerSource(std::shared_ptr<test::SimulatedTimerSource> simulated)
        : simulated_(std::move(simulated)) {}

    // Each timer is wrapped so that its tasks land in the shared list; the wrappers hold a
    // reference to that list, so this source must outlive every timer it makes.
    std::unique_ptr<lib::util::TimerInterface> newTimer() override {
        return std::make_unique<Recording>(simulated_->newTimer(), tasks);
    }

    // Tasks in scheduling order, never removed, not even when their timer is cancelled, so a test
    // can still run one after stop.
    std::vector<std::shared_ptr<lib::util::TimerTask>> tasks;

private:
    class Recording final : public lib::util::TimerInterface {
    public:
        Recording(std::unique_ptr<lib::util::TimerInterface> timer,
                  std::vector<std::shared_ptr<lib::util::TimerTask>>& tasks)
            : timer_(std::move(timer)), tasks_(tasks) {}
        void schedule(std::shared_ptr<lib::util::TimerTask> task, std::int64_t delayMs) override {
            // Recorded before the pointer is moved on, since after the move task would be empty.
            tasks_.push_back(task);
            timer_->schedule(std::move(task), delayMs);
        }
        void scheduleAtFixedRate(std::shared_ptr<lib::util::TimerTask> task, std::int64_t delayMs,
                                 std::int64_t periodMs) override {
            tasks_.push_back(task);
            timer_->scheduleAtFixedRate(std::move(task), delayMs, periodMs);
        }
        void cancel() override { timer_->cancel(); }
        const std::string& name() const override { return timer_->name(); }

    private:
        std::unique_ptr<lib::util::TimerInterface> timer_;
        std::vector<std::shared_ptr<lib::util::TimerTask>>& tasks_;
    };

    std::shared_ptr<test::SimulatedTimerSource> simulated_;
};

class CountingUpdateObserver final : public scheduler::UpdateObserver {
public:
    void postUpdate() override { ++count; }
    int count = 0;
};

// Records the log lines written before it was told.
class RecordingRestStartObserver final : public scheduler::RestStartObserver {
public:
    explicit RecordingRestStartObserver(test::LogCapture* log = nullptr) : log_(log) {}
    void restStart() override {
        ++count;
        if (log_ != nullptr) {
            // A copy taken at the moment of notification, so the test sees what was logged before
            // the observer ran, not what came after.
            linesSeen = log_->messages("DEBUG");
        }
    }
    int count = 0;
    std::vector<std::string> linesSeen;

private:
    test::LogCapture* log_;
};

// A fresh per-user folder (XDG_CONFIG_HOME and "user.home" in a temporary folder), a fake
// native facade and simulated time; problem reports are recorded.
class MaravaneModelTest : public ::testing::Test {
protected:
    // Only an existing XDG_CONFIG_HOME is saved; TearDown unsets the variable when none was set.
    void SetUp() override {
        if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) {
            savedXdg_ = xdg;
        }
        fs::create_directories(dir_.path() / "config");
        fs::create_directories(dir_.path() / "home");
        ::setenv("XDG_CONFIG_HOME", (dir_.path() / "config").c_str(), 1);
        // A known root level, so tests of the log file start from WARN.
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::WARN_LOG_LEVEL);
        // Start-up merges the static configuration into the system properties.
        for (const char* key : kStaticKeys) {
            staticKeys_.push_back(std::make_unique<PropertyOverride>(key, std::nullopt));
        }
    }

    void TearDown() override {
        // The model goes first, so it is gone before the properties it read are restored and its
        // file log is removed.
        model_.reset();
        staticKeys_.clear();
        LogConfiguration::removeFileLog();
        if (savedXdg_) {
            ::setenv("XDG_CONFIG_HOME", savedXdg_->c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
    }

    // The per-user folder the model resolves under the temporary XDG_CONFIG_HOME; the debug log
    // test expects it, with a trailing slash, as the user storage path.
    fs::path storage() const { return dir_.path() / "config" / "Maravane"; }
    fs::path prefsFile() const { return storage() / "Preferences.properties"; }

    void writePrefs(const std::string& content) {
        fs::create_directories(storage());
        test::writeFile(prefsFile(), content);
    }

    MaravaneModel& makeModel(std::vector<std::string> args = {}) {
        // Replaces any earlier model, so calling this again in a loop releases the previous one;
        // the reporter and context callbacks capture this fixture and append to reports_ and
        // context_.
        model_ = MaravaneModel::create(
            std::move(args), [this](std::exception_ptr error) { reports_.push_back(error); },
            MaravaneModel::ReportContext{
                [this](std::string v) { context_.push_back("os " + v); },
                [this](std::string v) { context_.push_back("version " + v); },
                [this](std::string v) { context_.push_back("build " + v); }},
            timers_, simulated_);
        return *model_;
    }

    MaravaneModel& initialised(std::vector<std::string> args = {}) {
        MaravaneModel& model = makeModel(std::move(args));
        // EXPECT rather than ASSERT, so a failed initialise is recorded yet the test still gets
        // the model.
        EXPECT_TRUE(model.initialise());
        return model;
    }

    // The type of each recorded problem report, by rethrowing it.
    std::vector<std::string> reportKinds() const {
        std::vector<std::string> kinds;
        for (const auto& error : reports_) {
            try {
                // Rethrowing is the only way to learn the stored exception's type; anything other
                // than IoError counts as other.
                std::rethrow_exception(error);
            } catch (const lib::util::IoError&) {
                kinds.push_back("IoError");
            } catch (...) {
                kinds.push_back("other");
            }
        }
        return kinds;
    }

    int usage(const scheduler::SchedulerDetailsInterface* details) const {
        // -1 marks missing details, so a null result cannot be mistaken for zero usage.
        return details == nullptr ? -1 : details->getUsageSeconds();
    }

    test::RootLoggerState rootState_;
    test::TempDir dir_;
    std::optional<std::string> savedXdg_;
    // Uses dir_, which is declared above and so is already built when this member is initialised.
    PropertyOverride home_{"user.home", (dir_.path() / "home").string()};
    PropertyOverride debug_{"Maravane.Debug", std::nullopt};
    PropertyOverride buildNumber_{"maravane.buildnumber", std::nullopt};
    // Installed before any model exists, so the model's factory lookup finds the fake; its OS
    // version, FakeOS, is what context_ receives.
    test::FakeWin32Installation win32_;
    std::shared_ptr<test::SimulatedTimerSource> simulated_ =
        std::make_shared<test::SimulatedTimerSource>(kNoon);
    std::shared_ptr<RecordingTimerSource> timers_ =
        std::make_shared<RecordingTimerSource>(simulated_);
    std::vector<std::exception_ptr> reports_;
    std::vector<std::string> context_;
    std::shared_ptr<MaravaneModel> model_;
    std::vector<std::unique_ptr<PropertyOverride>> staticKeys_;
};

// ---- queries without start-up

TEST_F(MaravaneModelTest, DebugModeFollowsTheSystemPropertyCaseInsensitively) {
    struct Case {
        std::optional<std::string> value;
        bool debug;
    };
    // Only the word true, in any letter case, turns debug on; a leading space, yes, 1, empty and
    // unset all leave it off.
    const Case cases[] = {
        {"TRUE", true}, {"true", true}, {"tRuE", true},   {"yes", false},
        {"1", false},   {"", false},    {" true", false}, {std::nullopt, false},
    };
    for (const Case& c : cases) {
        // Scoped to one case, so the fixture's cleared value returns before the next.
        PropertyOverride debug("Maravane.Debug", c.value);
        EXPECT_EQ(makeModel().getDebug(), c.debug) << c.value.value_or("<unset>");
    }
}

TEST_F(MaravaneModelTest, StartsMinimisedOnlyForTheSingleArgumentMinimised) {
    struct Case {
        std::vector<std::string> args;
        bool minimised;
    };
    // Only a sole argument spelled exactly minimised counts; another letter case, an extra
    // argument before or after it, or the other spelling do not.
    const Case cases[] = {
        {{"minimised"}, true},
        {{"Minimised"}, false},
        {{"minimised", "x"}, false},
        {{"x", "minimised"}, false},
        {{}, false},
        {{"minimized"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(makeModel(c.args).getStartMinimised(), c.minimised)
            << ::testing::PrintToString(c.args);
    }
}

TEST_F(MaravaneModelTest, EngineIsUnavailableBeforeInitialise) {
    MaravaneModel& model = makeModel();
    // Before initialise the first-run flag reads false, while the rest and settings operations
    // throw std::logic_error.
    EXPECT_FALSE(model.getVersionFirstRun());
    EXPECT_THROW(model.startNewRest(RestType::REST), std::logic_error);
    EXPECT_THROW(model.getSettings(), std::logic_error);
}

TEST_F(MaravaneModelTest, RejectsAMissingProblemReporter) {
    // Every other argument of create takes its default here; a null reporter is refused at
    // creation.
    EXPECT_THROW(MaravaneModel::create({}, nullptr), std::exception);
}

// ---- start-up: identity, static configuration, first-run check

TEST_F(MaravaneModelTest, StaticConfigurationReplacesTheLaunchBuildNumber) {
    // The launch value 5 is set before start-up; afterwards the build number reads 1079, so the
    // static configuration overwrote it.
    SystemProperties::setProperty("maravane.buildnumber", "5");
    MaravaneModel& model = initialised();

    const auto& context = model.getAppContext();
    EXPECT_EQ(context.getApplicationName(), "Maravane");
    EXPECT_EQ(context.getVersionLabel(), "2.0.7");
    EXPECT_EQ(context.getMinorVersion(), "02_00");
    EXPECT_EQ(context.getBuildNumber(), "1079");
    EXPECT_EQ(SystemProperties::getProperty("maravane.usermanual.directory"), "usermanual/");
    // The report context gets OS, version and build in that order, and initialise alone does not
    // start the monitor.
    EXPECT_EQ(context_, (std::vector<std::string>{"os FakeOS", "version 2.0.7", "build 1079"}));
    EXPECT_TRUE(reports_.empty());
    EXPECT_FALSE(model.getMonitor().isRunning());
}

TEST_F(MaravaneModelTest, FirstRunCheckAgainstTheStoredMarker) {
    struct Case {
        const char* name;
        std::optional<std::string> file;  // nullopt: no preferences file
        bool firstRun;
        // Expected key lines after the date comment; empty: the file is left byte for byte.
        std::set<std::string> savedLines;
    };
    // An unchanged marker counts as no first run, and the file keeps every byte. A missing,
    // different or space-padded marker makes it a first run, and the file is rewritten with the
    // new marker, dropping old comments but keeping unknown keys.
    const Case cases[] = {
        {"first start ever", std::nullopt, true, {"maravane.minorVersion=02_00"}},
        {"same marker", "maravane.minorVersion=02_00\nrestBreak.usageTime=45\n", false, {}},
        {"older marker",
         "#old\nmaravane.minorVersion=01_07\nrestBreak.usageTime=45\nsome.unknown=kept\n",
         true,
         {"maravane.minorVersion=02_00", "restBreak.usageTime=45", "some.unknown=kept"}},
        {"marker differing in case",
         "maravane.minorVersion=02_00 \nrestBreak.usageTime=45\n",
         true,
         {"maravane.minorVersion=02_00", "restBreak.usageTime=45"}},
        {"no marker",
         "restBreak.usageTime=45\n",
         true,
         {"maravane.minorVersion=02_00", "restBreak.usageTime=45"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        // Each case starts with no stored preferences; the error code absorbs the case where the
        // folder does not exist yet.
        fs::remove_all(storage(), ignored);
        if (c.file) {
            writePrefs(*c.file);
        }
        MaravaneModel& model = initialised();

        EXPECT_EQ(model.getVersionFirstRun(), c.firstRun);
        EXPECT_TRUE(reports_.empty());
        const std::string after = test::readFile(prefsFile());
        if (c.savedLines.empty()) {
            EXPECT_EQ(after, *c.file);
        } else {
            std::vector<std::string> lines = test::splitLines(after);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front().rfind("#", 0), 0u) << lines.front();
            // Compared as a set, so the order of the saved keys is not checked.
            EXPECT_EQ(std::set<std::string>(lines.begin() + 1, lines.end()), c.savedLines);
        }
        if (c.file) {
            // A stored usage time of 45 wins; with no file the default of 60 applies.
            EXPECT_EQ(model.getSettings().getUsageTime(), 45);
        } else {
            EXPECT_EQ(model.getSettings().getUsageTime(), 60);
        }
    }
}

TEST_F(MaravaneModelTest, UnreadablePreferencesFileIsReportedAndNotSavedOver) {
    // Exists, yet cannot be read as a file, even by a privileged user.
    fs::create_directories(storage());
    fs::create_directory(dir_.path() / "elsewhere");
    fs::create_directory_symlink(dir_.path() / "elsewhere", prefsFile());
    test::LogCapture log;

    MaravaneModel& model = initialised();

    // The failed load counts as a first run, is reported once as IoError and logged once; the
    // symlink is not saved over, and the default usage time stays.
    EXPECT_TRUE(model.getVersionFirstRun());
    EXPECT_EQ(reportKinds(), std::vector<std::string>{"IoError"});
    const auto errors = log.messages("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front().rfind("Loading preferences configuration\n", 0), 0u);
    EXPECT_TRUE(fs::is_symlink(prefsFile()));
    EXPECT_EQ(model.getSettings().getUsageTime(), 60);
}

TEST_F(MaravaneModelTest, MalformedEscapeEndsStartUpAndLeavesTheFile) {
    const std::string content = "maravane.minorVersion=01_00\nrestBreak.usageTime=\\u00G5\n";
    writePrefs(content);
    MaravaneModel& model = makeModel();

    // This error leaves initialise as an exception instead of going to the reporter, and the older
    // marker is not rewritten.
    EXPECT_THROW(model.initialise(), lib::util::IllegalArgumentError);
    EXPECT_EQ(test::readFile(prefsFile()), content);
    EXPECT_TRUE(reports_.empty());
}

TEST_F(MaravaneModelTest, UnreadableBuiltInFilesAreReportedAndStartUpGoesOn) {
    // A resource root whose static configuration and defaults fail to read.
    const fs::path model = dir_.path() / "res" / "com" / "dunmerrow" / "maravane" / "model";
    fs::create_directories(model);
    fs::create_symlink("/proc/self/mem", model / "Maravane.properties");
    fs::create_symlink("/proc/self/mem", model / "DefaultPrefs.properties");
    // The maravane.resources property points the model at this resource root.
    PropertyOverride resources("maravane.resources", (dir_.path() / "res").string());
    SystemProperties::setProperty("maravane.buildnumber", "5");
    test::LogCapture log;

    MaravaneModel& m = initialised();

    // Both failures are reported and logged, the static configuration first, then the defaults.
    EXPECT_EQ(reportKinds(), (std::vector<std::string>{"IoError", "IoError"}));
    const auto errors = log.messages("ERROR");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("Loading static configuration\n", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("Loading default preferences \n", 0), 0u) << errors[1];
    // With no static configuration merged, the launch build number 5 stays.
    EXPECT_EQ(m.getAppContext().getBuildNumber(), "5");
    EXPECT_EQ(m.getSettings().getUsageTime(), 0);  // no defaults
    EXPECT_TRUE(m.getVersionFirstRun());
}

// ---- the log file

TEST_F(MaravaneModelTest, DebugModeLogFileStartsWithStorageAndSystemProperties) {
    PropertyOverride debug("Maravane.Debug", "true");
    // Names the test thread main so the expected lines can contain [main].
    LogConfiguration::nameCurrentThread("main");
    initialised();
    // Releases the model and closes the file log first, so the file is complete when read.
    model_.reset();
    LogConfiguration::removeFileLog();

    const std::string text = test::readFile(storage() / "maravane.log");
    const auto lines = test::splitLines(text);
    ASSERT_GE(lines.size(), 2u);
    // The first line logs the user storage path, ending in a slash.
    EXPECT_EQ(lines[0],
              "DEBUG [main] MaravaneModel - User storage[UserStorageResolver[ "
              "userApplicationPath[" +
                  storage().string() + "/]]]");
    EXPECT_EQ(lines[1].rfind("DEBUG [main] MaravaneModel - System.getProperties[{", 0), 0u)
        << lines[1];
    // The table's text runs over more than one line: "line.separator" holds a line end.
    const auto tableStart = text.find("System.getProperties[{");
    const auto tableEnd = text.find("}]\n", tableStart);
    ASSERT_NE(tableEnd, std::string::npos);
    const std::string table = text.substr(tableStart, tableEnd - tableStart);
    // The overridden user.home appears in the table, after other entries, hence the leading comma.
    EXPECT_NE(table.find(", user.home=" + (dir_.path() / "home").string()), std::string::npos)
        << table;
    // The static configuration is merged only after this line.
    EXPECT_EQ(table.find("maravane.usermanual.directory"), std::string::npos) << table;
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), " INFO [main] MaravaneModel - Maravane initialise."),
        1);
}

TEST_F(MaravaneModelTest, OutsideDebugModeTheLogFileGetsNoDebugLines) {
    initialised();
    // startNewRest logs only at DEBUG, so with the root at WARN nothing reaches the file, which is
    // still created.
    model_->startNewRest(RestType::REST);
    model_.reset();
    LogConfiguration::removeFileLog();

    EXPECT_TRUE(fs::exists(storage() / "maravane.log"));
    EXPECT_EQ(test::readFile(storage() / "maravane.log"), "");
    EXPECT_EQ(log4cplus::Logger::getRoot().getLogLevel(), log4cplus::WARN_LOG_LEVEL);
}

// ---- commands and events

TEST_F(MaravaneModelTest, StartNewRestTellsTheRestStartObserverBeforeReturning) {
    MaravaneModel& model = initialised();
    // Capturing begins after initialise, so only lines from startNewRest are seen.
    test::LogCapture log;
    auto observer = std::make_shared<RecordingRestStartObserver>(&log);
    model.addRestStartObserver(observer);

    model.startNewRest(RestType::REST);

    EXPECT_EQ(observer->count, 1);
    const std::vector<std::string> expected{"startNewRest", "restDue",
                                            "notifyRestStartObservers[0]"};
    std::vector<std::string> modelLines;
    // Other logged lines are filtered out; the three that remain must all precede the observer's
    // call and keep this order.
    for (const auto& line : observer->linesSeen) {
        if (std::find(expected.begin(), expected.end(), line) != expected.end()) {
            modelLines.push_back(line);
        }
    }
    EXPECT_EQ(modelLines, expected);
    ASSERT_NE(model.getCoordinator().getActiveDetails(), nullptr);
    EXPECT_EQ(model.getCoordinator().getActiveDetails()->getRestType().toString(),
              RestType::REST.toString());
}

TEST_F(MaravaneModelTest, RestOutcomesWithTheDefaultSettings) {
    struct Case {
        const char* name;
        void (MaravaneModel::*outcome)();
        int usageAfter;
    };
    const Case cases[] = {
        {"delayCurrentRest", &MaravaneModel::delayCurrentRest, 3300},
        {"completeCurrentRest", &MaravaneModel::completeCurrentRest, 0},
        {"cancelCurrentRest", &MaravaneModel::cancelCurrentRest, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaravaneModel& model = initialised();
        auto updates = std::make_shared<CountingUpdateObserver>();
        model.addUpdateObserver(updates);
        test::LogCapture log;
        model.startNewRest(RestType::REST);
        // 3600 equals the default usage time of 60 times 60; delaying leaves 300 seconds less,
        // while completing or cancelling resets usage to 0.
        ASSERT_EQ(usage(model.getCoordinator().getRestDetails()), 3600);
        // Only notifications caused by the outcome are counted.
        updates->count = 0;

        (model.*c.outcome)();

        const auto& coordinator = model.getCoordinator();
        EXPECT_EQ(usage(coordinator.getRestDetails()), c.usageAfter);
        EXPECT_EQ(coordinator.getRestDetails()->getRestedSeconds(), 0);
        EXPECT_EQ(coordinator.getActiveDetails(), nullptr);
        EXPECT_GE(updates->count, 1);
        // The model logs a DEBUG line named after the outcome method.
        EXPECT_NE(std::find(log.messages("DEBUG").begin(), log.messages("DEBUG").end(), c.name),
                  log.messages("DEBUG").end());

        // Counting goes on from there at the next tick.
        win32_.desktop().alwaysActive = true;
        // With the fake desktop always active, a 2000 ms advance lets the monitor tick count usage
        // above the value the outcome left.
        model.start();
        simulated_->advance(2000);
        EXPECT_GT(usage(coordinator.getRestDetails()), c.usageAfter);
        model.stop();
    }
}

TEST_F(MaravaneModelTest, PausingTwiceWarnsThatNoTimerRuns) {
    MaravaneModel& model = initialised();
    model.start();
    test::LogCapture log;

    model.pauseRestReminders();
    EXPECT_FALSE(model.getMonitor().isRunning());
    // Only the second pause's lines remain to be searched.
    log.reset();
    model.pauseRestReminders();

    const auto lines = log.lines();
    const auto pause = std::find(lines.begin(), lines.end(), "DEBUG pauseRestReminders");
    ASSERT_NE(pause, lines.end());
    // Pausing with no timer running warns and still logs clearAll.
    EXPECT_NE(std::find(pause, lines.end(), "WARN stopTimer: timer == null"), lines.end());
    EXPECT_NE(std::find(pause, lines.end(), "DEBUG clearAll"), lines.end());

    // Resuming restarts the monitor even after two pauses.
    model.resumeRestReminders();
    EXPECT_TRUE(model.getMonitor().isRunning());
}

TEST_F(MaravaneModelTest, ObserversAreListedOnceAndRemovable) {
    MaravaneModel& model = initialised();
    auto twice = std::make_shared<CountingUpdateObserver>();
    auto once = std::make_shared<CountingUpdateObserver>();
    auto removed = std::make_shared<CountingUpdateObserver>();
    auto restStart = std::make_shared<RecordingRestStartObserver>();
    auto restStartRemoved = std::make_shared<RecordingRestStartObserver>();
    model.addUpdateObserver(twice);
    model.addUpdateObserver(twice);
    model.addUpdateObserver(once);
    model.addUpdateObserver(removed);
    // An empty weak_ptr, like the null removal below, must be accepted without effect.
    model.addUpdateObserver({});
    model.addRestStartObserver(restStart);
    model.addRestStartObserver(restStart);
    model.addRestStartObserver(restStartRemoved);
    model.removeUpdateObserver(removed.get());
    model.removeRestStartObserver(restStartRemoved.get());
    model.removeUpdateObserver(nullptr);

    model.startNewRest(RestType::MICRO_REST);

    EXPECT_GE(once->count, 1);
    // A duplicate add is ignored, so twice is notified as often as once, and the rest-start
    // observer added twice is told once.
    EXPECT_EQ(twice->count, once->count);
    EXPECT_EQ(removed->count, 0);
    EXPECT_EQ(restStart->count, 1);
    EXPECT_EQ(restStartRemoved->count, 0);
}

TEST_F(MaravaneModelTest, AfterStopTheModelGetsNoMoreEvents) {
    MaravaneModel& model = initialised();
    auto updates = std::make_shared<CountingUpdateObserver>();
    auto restStart = std::make_shared<RecordingRestStartObserver>();
    model.addUpdateObserver(updates);
    model.addRestStartObserver(restStart);
    model.start();
    simulated_->advance(2000);
    ASSERT_GE(updates->count, 1);
    ASSERT_FALSE(timers_->tasks.empty());
    // The last recorded task is kept, to be run by hand after stop.
    const auto tick = timers_->tasks.back();

    model.stop();
    updates->count = 0;
    test::LogCapture log;
    tick->run();  // a tick already under way when stop was called
    model.startNewRest(RestType::REST);

    // After stop neither the stale tick nor startNewRest reaches any observer or logs restDue.
    EXPECT_EQ(updates->count, 0);
    EXPECT_EQ(restStart->count, 0);
    const auto debug = log.messages("DEBUG");
    EXPECT_EQ(std::find(debug.begin(), debug.end(), "restDue"), debug.end());
    // The coordinator itself was still reached.
    EXPECT_EQ(usage(model.getCoordinator().getRestDetails()), 3600);
    EXPECT_FALSE(model.getMonitor().isRunning());
}

TEST_F(MaravaneModelTest, PreferenceChangeObserversReachTheStore) {
    MaravaneModel& model = initialised();
    struct Listener final : lib::persistance::IPropertyChangeListener {
        void propertyChange(const lib::persistance::PropertyChangeEvent&) override { ++count; }
        int count = 0;
    };
    auto listener = std::make_shared<Listener>();
    model.addPropertyChangeObserver(listener);
    // setValue goes to the store the observer was added to; after removal the second change is not
    // counted.
    model.getPreferenceStore().setValue("restBreak.restTime", 15);
    model.removePropertyChangeObserver(listener.get());
    model.getPreferenceStore().setValue("restBreak.restTime", 20);

    EXPECT_EQ(listener->count, 1);
}

}  // namespace
}  // namespace dunmerrow::maravane::model
