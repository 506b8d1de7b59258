#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmerrow::lib::util {

// The process-wide system properties: a table of texts seeded with "os.name", "os.version",
// "user.home", "file.separator" and "line.separator". All operations are thread-safe.
class SystemProperties {
public:
    SystemProperties() = delete;

    static std::optional<std::string> getProperty(std::string_view key);
    static std::string getProperty(std::string_view key, std::string_view defaultValue);
    static void setProperty(std::string_view key, std::string_view value);
    static void clearProperty(std::string_view key);
    static std::map<std::string, std::string, std::less<>> snapshot();

    // The launcher convention: leading "-Dkey=value" arguments (a bare "-Dkey" sets the empty
    // text) become system properties; the remaining arguments are returned. argv[0] is skipped.
    static std::vector<std::string> applyLauncherArguments(int argc, const char* const* argv);
};

}  // namespace dunmerrow::lib::util
