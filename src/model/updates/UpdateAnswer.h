#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "lib/util/Properties.h"

namespace dunmerrow::maravane::model::updates {

// What the update service's answer says: its properties text, read by key. Plain data, no
// request; the empty answer counts as an error.
class UpdateAnswer {
public:
    static constexpr std::string_view CURRENT_VERSION_KEY = "currentVersion";
    static constexpr std::string_view ERROR_TEXT_KEY = "errorText";
    static constexpr std::string_view RELEASE_NOTES_URL_KEY = "releaseNotesURL";
    static constexpr std::string_view RESPONSE_TEXT_KEY = "responseText";
    static constexpr std::string_view UPDATE_AVAILABLE_KEY = "updateAvailable";

    UpdateAnswer() = default;
    explicit UpdateAnswer(lib::util::Properties properties) : properties_(std::move(properties)) {}

    // "currentVersion", or the empty text.
    std::string getCurrentVersion() const;
    // The answer is empty, holds "errorText" (whatever its value) or lacks "responseText".
    bool getErrorOccured() const;
    std::string getErrorText() const;
    std::string getReleaseNotesUrl() const;
    std::string getResponseText() const;
    // True exactly when "updateAvailable" is "true" (case-sensitive).
    bool getUpdateAvailable() const;

    const lib::util::Properties& properties() const { return properties_; }

private:
    lib::util::Properties properties_;
};

}  // namespace dunmerrow::maravane::model::updates
