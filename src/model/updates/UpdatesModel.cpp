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
    updateProperties_ = lib::util::Properties();
    LOG4CPLUS_ERROR(logger(), lib::util::ExceptionHelper::describe(error));
}

UpdatesModel::UpdatesModel(const MaravaneModelInterface& model) : model_(model) {
    requestUpdateDetails();
}

std::string UpdatesModel::getUpdatesUrl() {
    return AppConstants::getUpdateServiceUrl();
}

std::string UpdatesModel::getCurrentVersion() const {
    return model_.getAppContext().getApplicationName() + " " +
           updateProperties_.getProperty(CURRENT_VERSION_KEY, "");
}

bool UpdatesModel::getErrorOccured() const {
    return updateProperties_.empty() || updateProperties_.getProperty(ERROR_TEXT_KEY) ||
           !updateProperties_.getProperty(RESPONSE_TEXT_KEY);
}

std::string UpdatesModel::getErrorText() const {
    return updateProperties_.getProperty(ERROR_TEXT_KEY, "");
}

std::string UpdatesModel::getReleaseNotesUrl() const {
    return updateProperties_.getProperty(RELEASE_NOTES_URL_KEY, "");
}

std::string UpdatesModel::getResponseText() const {
    return updateProperties_.getProperty(RESPONSE_TEXT_KEY, "");
}

bool UpdatesModel::getUpdateAvailable() const {
    return updateProperties_.getProperty(UPDATE_AVAILABLE_KEY, "false") == "true";
}

void UpdatesModel::requestUpdateDetails() {
    const lib::util::AppContext& context = model_.getAppContext();
    const lib::util::FormFields fields{{"product_name", context.getApplicationName()},
                                       {"version_label", context.getVersionLabel()}};
    try {
        updateProperties_ = lib::util::HttpPostHelper::httpPostPrequest(getUpdatesUrl(), fields);
        LOG4CPLUS_DEBUG(logger(), "requestUpdateDetails: updateProperties["
                                      << tableText(updateProperties_) << "]");
    } catch (const lib::util::IoError& error) {
        failed(error);
    } catch (const lib::util::IllegalArgumentError& error) {
        // A malformed unicode escape in the answer: as unusable as a lost connection.
        failed(error);
    }
}

}  // namespace dunmerrow::maravane::model::updates
