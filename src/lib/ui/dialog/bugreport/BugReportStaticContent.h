#pragma once

#include <string>

namespace dunmerrow::lib::ui::dialog::bugreport {

// The process-wide facts of every problem report: the tracker settings given at start-up and
// the application and system facts of the report header. Thread-safe.
class BugReportStaticContent {
public:
    BugReportStaticContent() = delete;

    static void initialise(std::string applicationName, std::string userName,
                           std::string kestruneUrl, std::string project, std::string area);

    static std::string getApplicationName();
    static std::string getUserName();
    static std::string getKestruneUrl();
    static std::string getProject();
    static std::string getArea();
    static std::string getVersionLabel();
    static std::string getBuildNumber();
    static std::string getOperatingSystem();
    static std::string getOperatingVersion();
    static std::string getDefaultMsg();

    static void setVersionLabel(std::string versionLabel);
    static void setBuildNumber(std::string buildNumber);
    static void setOperatingSystem(std::string operatingSystem);
    static void setOperatingVersion(std::string operatingVersion);
    static void setDefaultMsg(std::string defaultMsg);

    // The report header: five "name: value" lines and an empty line, each ended by CR LF.
    static std::string getStaticInformation();
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
