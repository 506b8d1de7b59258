#pragma once

#include <optional>
#include <string>

namespace dunmerrow::lib::util {

// Finds, and creates when needed, the per-user folder of the program's files: the
// application's sub-folder of the per-user application-data folder ($XDG_CONFIG_HOME, else
// ~/.config), else of the home folder, else the working folder ".".
class UserStorageResolver {
public:
    // Resolves the folder at once, creating the sub-folder appSubDir when needed.
    explicit UserStorageResolver(std::string appSubDir);
    virtual ~UserStorageResolver() = default;

    virtual std::string toString() const;
    virtual const std::string& getAppSubDir() const { return appSubDir_; }
    // The resolved folder, always ending with the file separator.
    virtual const std::string& getUserApplicationPath() const { return userApplicationPath_; }

private:
    std::optional<std::string> tryCandidate(const std::string& candidatePath) const;

    std::string appSubDir_;
    std::string userApplicationPath_;
};

}  // namespace dunmerrow::lib::util
