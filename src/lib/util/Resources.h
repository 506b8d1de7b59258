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
};

}  // namespace dunmerrow::lib::util
