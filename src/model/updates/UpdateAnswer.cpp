/*
 * Reads each field of the service's answer out of its property table, so a missing key reads as
 * the empty text, and a missing "updateAvailable" reads as false.
 */
#include "model/updates/UpdateAnswer.h"

namespace dunmerrow::maravane::model::updates {

std::string UpdateAnswer::getCurrentVersion() const {
    return properties_.getProperty(CURRENT_VERSION_KEY, "");
}

bool UpdateAnswer::getErrorOccured() const {
    // A lookup without a default only tests whether the key is there: an error text that is
    // present but empty still marks an error.
    return properties_.empty() || properties_.getProperty(ERROR_TEXT_KEY) ||
           !properties_.getProperty(RESPONSE_TEXT_KEY);
}

std::string UpdateAnswer::getErrorText() const {
    return properties_.getProperty(ERROR_TEXT_KEY, "");
}

std::string UpdateAnswer::getReleaseNotesUrl() const {
    return properties_.getProperty(RELEASE_NOTES_URL_KEY, "");
}

std::string UpdateAnswer::getResponseText() const {
    return properties_.getProperty(RESPONSE_TEXT_KEY, "");
}

bool UpdateAnswer::getUpdateAvailable() const {
    return properties_.getProperty(UPDATE_AVAILABLE_KEY, "false") == "true";
}

}  // namespace dunmerrow::maravane::model::updates
