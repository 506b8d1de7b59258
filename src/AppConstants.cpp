/*
 * Resolves the installation settings at each call: setting asks SystemProperties for the named
 * property and passes a built-in value as its fallback, made here from a host constant plus a
 * fixed path or page suffix.
 */
#include "AppConstants.h"

#include "lib/util/SystemProperties.h"

namespace dunmerrow::maravane {

namespace {

// Built-in installation settings.
constexpr const char* MAKER_WEB_SITE = "https://www.dunmerrow.com";
constexpr const char* UPDATE_SERVICE_HOST = "https://www.dunmerrow.com";
constexpr const char* BUG_REPORT_HOST = "https://support.dunmerrow.com";
constexpr const char* BUG_REPORT_USER_NAME = "Maravane Problem Report";

std::string setting(const char* property, std::string builtIn) {
    return lib::util::SystemProperties::getProperty(property, builtIn);
}

}  // namespace

std::string AppConstants::getUpdateServiceUrl() {
    // The host and path are joined with no separator, so the path supplies the leading slash.
    return setting(UPDATE_SERVICE_URL_PROPERTY,
                   std::string(UPDATE_SERVICE_HOST) + UPDATE_SERVICE_PATH);
}

std::string AppConstants::getBugReportUrl() {
    return setting(BUG_REPORT_URL_PROPERTY, std::string(BUG_REPORT_HOST) + BUG_REPORT_PATH);
}

std::string AppConstants::getBugReportUserName() {
    return setting(BUG_REPORT_USER_NAME_PROPERTY, BUG_REPORT_USER_NAME);
}

std::string AppConstants::getSupportPageUrl() {
    // The support and download pages share the site host constant and differ only in their suffix.
    return setting(SUPPORT_PAGE_URL_PROPERTY, std::string(MAKER_WEB_SITE) + "/support/");
}

std::string AppConstants::getDownloadPageUrl() {
    return setting(DOWNLOAD_PAGE_URL_PROPERTY, std::string(MAKER_WEB_SITE) + "/download/");
}

}  // namespace dunmerrow::maravane
