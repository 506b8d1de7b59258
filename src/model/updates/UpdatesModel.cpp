/*
 * Makes one blocking update check when constructed: it posts the application name and version
 * label as form fields to the update service, then wraps the returned property table in an
 * UpdateAnswer. The getters forward to that answer, except getCurrentVersion, which puts the
 * application name in front. An I/O or illegal-argument failure replaces the answer with an empty
 * one, which reads as an error, and logs the exception. The answer is not refreshed afterwards.
 */
#include "model/updates/UpdatesModel.h"

#include <sstream>

#include "AppConstants.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/ExceptionHelper.h"
#include "lib/util/HttpPostHelper.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IoError.h"

namespace dunmerrow::maravane::model::updates {

namespace {

constexpr auto& logger =
    lib::util::cachedClassLogger<"com.dunmerrow.maravane.model.updates.UpdatesModel">;

// A table's text form: "{key=value, key=value}".
std::string tableText(const lib::util::Properties& properties) {
    // Entries appear in the order entries() yields them, and an empty table prints as "{}".
    std::ostringstream out;
    out << '{';
    bool first = true;
    for (const auto& [key, value] : properties.entries()) {
        if (!first) {
            out << ", ";
        }
        first = false;
        out << key << '=' << value;
    }
    out << '}';
    return out.str();
}

}  // namespace

void UpdatesModel::failed(const std::exception& error) {
    // The empty answer makes getErrorOccured true, and every text getter returns the empty text.
    answer_ = UpdateAnswer();
    LOG4CPLUS_ERROR(logger(), lib::util::ExceptionHelper::describe(error));
}

UpdatesModel::UpdatesModel(const MaravaneModelInterface& model) : model_(model) {
    requestUpdateDetails();
}

std::string UpdatesModel::getUpdatesUrl() {
    return AppConstants::getUpdateServiceUrl();
}

std::string UpdatesModel::getCurrentVersion() const {
    // For example, an application name "App" and a currentVersion "2.1" give "App 2.1". A failed
    // check gives "App " with a trailing blank.
    return model_.getAppContext().getApplicationName() + " " + answer_.getCurrentVersion();
}

bool UpdatesModel::getErrorOccured() const {
    return answer_.getErrorOccured();
}

std::string UpdatesModel::getErrorText() const {
    return answer_.getErrorText();
}

std::string UpdatesModel::getReleaseNotesUrl() const {
    return answer_.getReleaseNotesUrl();
}

std::string UpdatesModel::getResponseText() const {
    return answer_.getResponseText();
}

bool UpdatesModel::getUpdateAvailable() const {
    return answer_.getUpdateAvailable();
}

void UpdatesModel::requestUpdateDetails() {
    const lib::util::AppContext& context = model_.getAppContext();
    const lib::util::FormFields fields{{"product_name", context.getApplicationName()},
                                       {"version_label", context.getVersionLabel()}};
    try {
        answer_ =
            UpdateAnswer(lib::util::HttpPostHelper::httpPostPrequest(getUpdatesUrl(), fields));
        LOG4CPLUS_DEBUG(logger(), "requestUpdateDetails: updateProperties["
                                      << tableText(answer_.properties()) << "]");
    } catch (const lib::util::IoError& error) {
        failed(error);
    } catch (const lib::util::IllegalArgumentError& error) {
        // A malformed unicode escape in the answer: as unusable as a lost connection.
        failed(error);
    }
}

}  // namespace dunmerrow::maravane::model::updates
