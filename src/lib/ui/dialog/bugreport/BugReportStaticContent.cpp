/*
 * Keeps the program-wide values every report uses in one State, made on first use and guarded by a
 * mutex. initialise sets the five identity values together, the setters change the other values
 * one at a time, and each getter returns a copy taken under the lock. Values not yet set read as
 * empty, or as "Unknown" for the version, build and system fields.
 */
#include "lib/ui/dialog/bugreport/BugReportStaticContent.h"

#include <mutex>
#include <utility>

namespace dunmerrow::lib::ui::dialog::bugreport {

namespace {

struct State {
    std::mutex mutex;
    std::string applicationName;
    std::string userName;
    std::string kestruneUrl;
    std::string project;
    std::string area;
    // Fields with a default keep it until their setter runs. The five fields above stay empty
    // until initialise is called.
    std::string versionLabel = "Unknown";
    std::string buildNumber = "Unknown";
    std::string operatingSystem = "Unknown";
    std::string operatingVersion = "Unknown";
    std::string defaultMsg = "Thank you, your report has been received.";
};

// A function-local static is made on first use, and the language makes that first construction
// thread-safe.
State& state() {
    static State instance;
    return instance;
}

// The field is chosen by pointer to member, so one function serves every getter, and the copy is
// taken while the lock is held.
std::string get(std::string State::*field) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.*field;
}

// The setters share this function, and the value is moved in under the lock.
void set(std::string State::*field, std::string value) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.*field = std::move(value);
}

}  // namespace

void BugReportStaticContent::initialise(std::string applicationName, std::string userName,
                                        std::string kestruneUrl, std::string project,
                                        std::string area) {
    // A single lock covers all five assignments, so a reader never sees a mix of old and new
    // identity values.
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.applicationName = std::move(applicationName);
    s.userName = std::move(userName);
    s.kestruneUrl = std::move(kestruneUrl);
    s.project = std::move(project);
    s.area = std::move(area);
}

std::string BugReportStaticContent::getApplicationName() {
    return get(&State::applicationName);
}
std::string BugReportStaticContent::getUserName() {
    return get(&State::userName);
}
std::string BugReportStaticContent::getKestruneUrl() {
    return get(&State::kestruneUrl);
}
std::string BugReportStaticContent::getProject() {
    return get(&State::project);
}
std::string BugReportStaticContent::getArea() {
    return get(&State::area);
}
std::string BugReportStaticContent::getVersionLabel() {
    return get(&State::versionLabel);
}
std::string BugReportStaticContent::getBuildNumber() {
    return get(&State::buildNumber);
}
std::string BugReportStaticContent::getOperatingSystem() {
    return get(&State::operatingSystem);
}
std::string BugReportStaticContent::getOperatingVersion() {
    return get(&State::operatingVersion);
}
std::string BugReportStaticContent::getDefaultMsg() {
    return get(&State::defaultMsg);
}

void BugReportStaticContent::setVersionLabel(std::string versionLabel) {
    set(&State::versionLabel, std::move(versionLabel));
}
void BugReportStaticContent::setBuildNumber(std::string buildNumber) {
    set(&State::buildNumber, std::move(buildNumber));
}
void BugReportStaticContent::setOperatingSystem(std::string operatingSystem) {
    set(&State::operatingSystem, std::move(operatingSystem));
}
void BugReportStaticContent::setOperatingVersion(std::string operatingVersion) {
    set(&State::operatingVersion, std::move(operatingVersion));
}
void BugReportStaticContent::setDefaultMsg(std::string defaultMsg) {
    set(&State::defaultMsg, std::move(defaultMsg));
}

std::string BugReportStaticContent::getStaticInformation() {
    State& s = state();
    // The lock is held over the whole concatenation, so all five lines come from one state.
    std::lock_guard lock(s.mutex);
    // Each line ends in "\r\n" and a blank line follows, so the stack trace that BugReportModel
    // appends starts on its own line. Before any setter runs, this reads "Version: Unknown" and so
    // on.
    return "Application: " + s.applicationName + "\r\n" +  //
           "Version: " + s.versionLabel + "\r\n" +         //
           "Build number: " + s.buildNumber + "\r\n" +     //
           "Operating system name   : " + s.operatingSystem + "\r\n" +
           "Operating system version: " + s.operatingVersion + "\r\n" +  //
           "\r\n";
}

}  // namespace dunmerrow::lib::ui::dialog::bugreport
