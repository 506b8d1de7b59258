#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "model/MaravaneModelInterface.h"
#include "model/updates/UpdateAnswer.h"
#include "model/updates/UpdatesModelInterface.h"

namespace dunmerrow::maravane::model::updates {

// One update check: the constructor posts the application's name and version label to the
// update service and keeps the answer, a properties text. It returns when the answer is in or
// the request has failed (bounded by the HTTP post's time-outs); a failed request leaves an
// empty answer, which counts as an error. UI thread.
class UpdatesModel final : public UpdatesModelInterface {
public:
    static constexpr std::string_view CURRENT_VERSION_KEY = UpdateAnswer::CURRENT_VERSION_KEY;
    static constexpr std::string_view ERROR_TEXT_KEY = UpdateAnswer::ERROR_TEXT_KEY;
    static constexpr std::string_view RELEASE_NOTES_URL_KEY = UpdateAnswer::RELEASE_NOTES_URL_KEY;
    static constexpr std::string_view RESPONSE_TEXT_KEY = UpdateAnswer::RESPONSE_TEXT_KEY;
    static constexpr std::string_view UPDATE_AVAILABLE_KEY = UpdateAnswer::UPDATE_AVAILABLE_KEY;

    // The model must outlive this object.
    explicit UpdatesModel(const MaravaneModelInterface& model);

    // The service's address: the update-service setting (AppConstants).
    static std::string getUpdatesUrl();

    std::string getCurrentVersion() const override;
    // The answer is empty, holds "errorText" (whatever its value) or lacks "responseText".
    bool getErrorOccured() const override;
    std::string getErrorText() const override;
    std::string getReleaseNotesUrl() const override;
    std::string getResponseText() const override;
    // True exactly when "updateAvailable" is "true" (case-sensitive).
    bool getUpdateAvailable() const override;

private:
    void requestUpdateDetails();
    // Forgets any answer and logs the error.
    void failed(const std::exception& error);

    UpdateAnswer answer_;
    const MaravaneModelInterface& model_;
};

}  // namespace dunmerrow::maravane::model::updates
