/*
 * Picks the per-user storage folder once, at construction. The candidates are the application-data
 * folder and then the home folder, and the first one that exists and holds, or can be given, the
 * sub-folder appSubDir wins. When none does, the working folder "." stays. The chosen path ends
 * with the file separator, so callers can append file names directly.
 */
#include "lib/util/UserStorageResolver.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "lib/util/ClassLogger.h"
#include "lib/util/SystemProperties.h"

namespace dunmerrow::lib::util {

namespace {

constexpr auto& logger = cachedClassLogger<"com.dunmerrow.lib.util.UserStorageResolver">;

// Read once, when the class is first used.
const std::string& fileSeparator() {
    static const std::string separator = SystemProperties::getProperty("file.separator", "/");
    return separator;
}

// The per-user application-data folder, when it can be named. A relative XDG_CONFIG_HOME is
// ignored, as the XDG base-directory rules ask.
std::optional<std::string> applicationDataFolder() {
    // An empty value also fails the '/' test and falls through.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/') {
        return std::string(config);
    }
    if (auto home = SystemProperties::getProperty("user.home")) {
        return *home + fileSeparator() + ".config";
    }
    return std::nullopt;
}

}  // namespace

UserStorageResolver::UserStorageResolver(std::string appSubDir)
    : appSubDir_(std::move(appSubDir)), userApplicationPath_(".") {
    std::vector<std::string> candidates;
    if (auto appData = applicationDataFolder()) {
        candidates.push_back(std::move(*appData));
    }
    if (auto home = SystemProperties::getProperty("user.home")) {
        candidates.push_back(std::move(*home));
    }
    // The order is fixed: with user.home "/home/a" and no XDG_CONFIG_HOME, "/home/a/.config" is
    // tried before "/home/a".
    for (const std::string& candidate : candidates) {
        if (auto path = tryCandidate(candidate)) {
            userApplicationPath_ = std::move(*path);
            break;
        }
    }
    // This is appended to the fallback as well, giving "./".
    userApplicationPath_ += fileSeparator();
    LOG4CPLUS_INFO(logger(), "User storage directory[" << userApplicationPath_ << "]");
}

std::optional<std::string> UserStorageResolver::tryCandidate(
    const std::string& candidatePath) const {
    namespace fs = std::filesystem;
    LOG4CPLUS_DEBUG(logger(), "candiatePath[" << candidatePath << "]");
    std::error_code error;
    // The error_code overloads keep filesystem failures from throwing, and a failed check counts
    // as absent. create_directory makes only the last level, so a candidate that does not exist is
    // skipped rather than created.
    if (candidatePath.empty() || !fs::exists(candidatePath, error)) {
        return std::nullopt;
    }
    std::string fullPath = candidatePath + fileSeparator() + appSubDir_;
    if (fs::exists(fullPath, error)) {
        LOG4CPLUS_DEBUG(logger(), "Already exists fullPath[" << fullPath << "]");
        return fullPath;
    }
    if (fs::create_directory(fullPath, error)) {
        LOG4CPLUS_DEBUG(logger(), "Create successfull for fullPath[" << fullPath << "]");
        return fullPath;
    }
    LOG4CPLUS_DEBUG(logger(), "Create failed for fullPath[" << fullPath << "]");
    return std::nullopt;
}

std::string UserStorageResolver::toString() const {
    return "UserStorageResolver[ userApplicationPath[" + userApplicationPath_ + "]]";
}

}  // namespace dunmerrow::lib::util
