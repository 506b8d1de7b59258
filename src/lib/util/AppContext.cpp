/*
 * Holds four identity strings, compares them and prints them.
 */
#include "lib/util/AppContext.h"

#include <utility>

namespace dunmerrow::lib::util {

AppContext::AppContext(std::string applicationName, std::string versionLabel,
                       std::string minorVersion, std::string buildNumber)
    : applicationName_(std::move(applicationName)),
      versionLabel_(std::move(versionLabel)),
      minorVersion_(std::move(minorVersion)),
      buildNumber_(std::move(buildNumber)) {}

bool AppContext::equals(const AppContext* other) const {
    if (other == nullptr) {
        return false;
    }
    // Reads the other side through its virtual getters, so a subclass that overrides them is
    // compared by what those return.
    return applicationName_ == other->getApplicationName() &&
           versionLabel_ == other->getVersionLabel() && minorVersion_ == other->getMinorVersion() &&
           buildNumber_ == other->getBuildNumber();
}

std::string AppContext::toString() const {
    // E.g. "App", "2.1", "3", "45" give "AppContext[ applicationName[App] versionLabel[2.1]
    // minorVersion[3] buildNumber[45]]".
    return "AppContext[ applicationName[" + applicationName_ + "] versionLabel[" + versionLabel_ +
           "] minorVersion[" + minorVersion_ + "] buildNumber[" + buildNumber_ + "]]";
}

}  // namespace dunmerrow::lib::util
