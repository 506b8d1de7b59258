/*
 * Maps resource names to files under a root folder, which is taken from the "maravane.resources"
 * system property, from a "resources" folder beside the executable, or from "../share/maravane".
 * resolve builds the path and find keeps it only when a regular file is there.
 */
#include "lib/util/Resources.h"

#include <system_error>

#include "lib/util/SystemProperties.h"

namespace dunmerrow::lib::util {

namespace fs = std::filesystem;

fs::path Resources::executableFolder() {
    std::error_code error;
    // This is the Linux link to the running binary; when it cannot be read, the working directory
    // stands in.
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return fs::current_path(error);
    }
    return exe.parent_path();
}

fs::path Resources::root() {
    if (auto configured = SystemProperties::getProperty("maravane.resources")) {
        return fs::path(*configured);
    }
    fs::path folder = executableFolder();
    std::error_code error;
    fs::path beside = folder / "resources";
    // The check does not throw: an error counts as no folder.
    if (fs::is_directory(beside, error)) {
        return beside;
    }
    return folder.parent_path() / "share" / "maravane";
}

fs::path Resources::dataFolder() {
    fs::path folder = executableFolder();
    std::error_code error;
    if (fs::is_directory(folder / "resources", error)) {
        return folder;
    }
    return root();
}

std::string Resources::locateFolder(const std::string& folder) {
    const fs::path path(folder);
    std::error_code error;
    // An empty, absolute or already present relative name comes back unchanged; a relative name
    // missing here is tried under the data folder, and the original text is returned if that fails
    // too.
    if (folder.empty() || path.is_absolute() || fs::is_directory(path, error)) {
        return folder;
    }
    const fs::path inData = dataFolder() / path;
    if (!fs::is_directory(inData, error)) {
        return folder;
    }
    return inData.string();
}

fs::path Resources::resolve(std::string_view name, std::string_view location) {
    fs::path path = root();
    if (name.starts_with('/')) {
        return path / fs::path(name.substr(1));
    }
    std::string folder(location);
    // Example: location "com.dunmerrow.maravane.model" and name "a.properties" give
    // root/com/dunmerrow/maravane/model/a.properties.
    for (char& c : folder) {
        if (c == '.') {
            c = '/';
        }
    }
    if (!folder.empty()) {
        path /= folder;
    }
    return path / fs::path(name);
}

std::optional<fs::path> Resources::find(std::string_view name, std::string_view location) {
    fs::path path = resolve(name, location);
    std::error_code error;
    // An error from the check counts as no file.
    if (fs::is_regular_file(path, error)) {
        return path;
    }
    return std::nullopt;
}

}  // namespace dunmerrow::lib::util
