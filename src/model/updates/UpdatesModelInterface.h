#pragma once

#include <string>

namespace dunmerrow::maravane::model::updates {

// The answer of one update check as the updates window reads it. The answers never change.
class UpdatesModelInterface {
public:
    virtual ~UpdatesModelInterface() = default;

    // The application name, a blank and the version the service offers.
    virtual std::string getCurrentVersion() const = 0;
    // True when the check failed or the service reported an error.
    virtual bool getErrorOccured() const = 0;
    virtual std::string getErrorText() const = 0;
    virtual std::string getReleaseNotesUrl() const = 0;
    virtual std::string getResponseText() const = 0;
    virtual bool getUpdateAvailable() const = 0;
};

}  // namespace dunmerrow::maravane::model::updates
