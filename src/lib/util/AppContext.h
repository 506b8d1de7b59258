#pragma once

#include <string>

namespace dunmerrow::lib::util {

// The application's identity record: name, version label, minor-version marker of the
// preferences file and build number. Immutable.
class AppContext {
public:
    AppContext(std::string applicationName, std::string versionLabel, std::string minorVersion,
               std::string buildNumber);
    virtual ~AppContext() = default;

    // False for null; otherwise compares the other's four texts, read through its getters.
    virtual bool equals(const AppContext* other) const;
    bool operator==(const AppContext& other) const { return equals(&other); }

    // "AppContext[ applicationName[..] versionLabel[..] minorVersion[..] buildNumber[..]]"
    virtual std::string toString() const;

    virtual const std::string& getApplicationName() const { return applicationName_; }
    virtual const std::string& getBuildNumber() const { return buildNumber_; }
    virtual const std::string& getMinorVersion() const { return minorVersion_; }
    virtual const std::string& getVersionLabel() const { return versionLabel_; }

private:
    std::string applicationName_;
    std::string versionLabel_;
    std::string minorVersion_;
    std::string buildNumber_;
};

}  // namespace dunmerrow::lib::util
