#pragma once

#include <string>

namespace dunmerrow::maravane {

// The program's names and installation settings: the names under which actions, windows,
// images and settings pages are looked up, the problem report's tracker facts, and the
// addresses of the maker's services. Each address has a built-in default that the system
// property of the same purpose overrides at launch ("-Dmaravane.updateService.url=...").
class AppConstants {
public:
    AppConstants() = delete;

    static constexpr const char* ABOUT_ACTION = "AboutAction";
    static constexpr const char* ABOUT_DIALOG = "AboutDialog";
    static constexpr const char* APPLICATION_ICON24 = "ApplicationIcon24";
    static constexpr const char* APPLICATION_ICON32 = "ApplicationIcon32";
    static constexpr const char* APPLICATION_ICON48 = "ApplicationIcon48";
    static constexpr const char* APPLICATION_INACTIVE = "ApplicationInactive";
    static constexpr const char* APPLICATION_WINDOW = "ApplicationWindow";
    static constexpr const char* EXIT_ACTION = "ExitAction";
    static constexpr const char* GENERAL_PAGE = "GeneralPreferencePage";
    static constexpr const char* HELP_DIALOG = "HelpDialog";
    static constexpr const char* MICRO_REST_PAGE = "MicroRestPreferencePage";
    static constexpr const char* ONLINE_SUPPORT_ACTION = "OnlineSupportAction";
    static constexpr const char* OPEN_ACTION = "OpenAction";
    static constexpr const char* PAUSE_RESTS_ACTION = "PauseRestsAction";
    static constexpr const char* PREFERENCES_ACTION = "PreferencesAction";
    static constexpr const char* RELEASE_NOTES_ACTION = "ReleaseNotesAction";
    static constexpr const char* RELEASE_NOTES_DIALOG = "ReleaseNotesDialog";
    static constexpr const char* REST_DIALOG = "RestDialog";
    static constexpr const char* REST_PAGE = "RestPreferencePage";
    static constexpr const char* RESUME_RESTS_ACTION = "ResumeRestsAction";
    static constexpr const char* SETUP_WIZARD_ACTION = "SetupWizardAction";
    static constexpr const char* SETUP_WIZARD_DIALOG = "SetupWizard";
    static constexpr const char* UPDATES_ACTION = "UpdatesAction";
    static constexpr const char* UPDATES_DIALOG = "UpdatesDialog";
    static constexpr const char* USAGE_PAGE = "UsagePreferencePage";
    static constexpr const char* USER_MANUAL_ACTION = "UserManualAction";

    // The product name: application name, tracker project and tracker area of problem reports.
    static constexpr const char* APPLICATION_NAME = "Maravane";
    static constexpr const char* BUG_REPORT_PROJECT = "Maravane";
    static constexpr const char* BUG_REPORT_AREA = "Maravane";

    // Fixed paths on the configured hosts.
    static constexpr const char* UPDATE_SERVICE_PATH = "/updates/checker.php";
    static constexpr const char* BUG_REPORT_PATH = "/scoutsubmit/scoutsubmit.php";

    // System properties overriding the installation settings.
    static constexpr const char* UPDATE_SERVICE_URL_PROPERTY = "maravane.updateService.url";
    static constexpr const char* BUG_REPORT_URL_PROPERTY = "maravane.bugReport.url";
    static constexpr const char* BUG_REPORT_USER_NAME_PROPERTY = "maravane.bugReport.userName";
    static constexpr const char* SUPPORT_PAGE_URL_PROPERTY = "maravane.supportPage.url";
    static constexpr const char* DOWNLOAD_PAGE_URL_PROPERTY = "maravane.downloadPage.url";

    // The update service: its host followed by UPDATE_SERVICE_PATH.
    static std::string getUpdateServiceUrl();
    // The issue tracker's submission form: its host followed by BUG_REPORT_PATH.
    static std::string getBugReportUrl();
    // The user name under which the tracker accepts reports.
    static std::string getBugReportUserName();
    // The maker's support page and download page.
    static std::string getSupportPageUrl();
    static std::string getDownloadPageUrl();
};

}  // namespace dunmerrow::maravane
