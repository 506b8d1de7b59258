#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dunmerrow::lib::util {

// The built-in resources: a folder laid out by resource path, found beside the executable
// ("resources/", build tree) or in "../share/maravane" (installed tree).
class Resources {
public:
    Resources() = delete;

    // The resource root folder. The system property "maravane.resources" overrides it.
    static std::filesystem::path root();

    // Path of a resource. A name starting with "/" is taken from the root; any other name from
    // the folder of the location, a dotted package name such as "com.dunmerrow.maravane.model".
    static std::filesystem::path resolve(std::string_view name, std::string_view location = {});

    // The resource's path when a regular file of that name exists.
    static std::optional<std::filesystem::path> find(std::string_view name,
                                                     std::string_view location = {});

    // Folder of the running executable.
    static std::filesystem::path executableFolder();

    // The program's data folder, which holds the help documents: the executable's folder in the
    // build tree (where "resources/" lies beside it), else the resource root
    // ("../share/maravane").
    static std::filesystem::path dataFolder();

    // A folder named relative to the working directory when it exists there, else the same
    // name in the data folder; an absolute name as it is. The result keeps a trailing
    // separator when the name has one.
    static std::string locateFolder(const std::string& folder);
};

}  // namespace dunmerrow::lib::util
