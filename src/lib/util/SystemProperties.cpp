/*
 * Keeps one process-wide text table behind a mutex, seeded on first use with the operating-system
 * name and version, the home folder and fixed separators. Every accessor locks the same mutex and
 * copies values out, so callers never hold references into the table; applyLauncherArguments feeds
 * leading "-D" arguments through setProperty.
 */
#include "lib/util/SystemProperties.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace dunmerrow::lib::util {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

std::string homeFolder() {
    // HOME wins when it is set and non-empty; otherwise the password entry of the real user id is
    // used, and "?" when neither gives a folder.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid());
        entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return "?";
}

Table seed() {
    Table table;
    utsname names{};
    // If uname fails, "os.name" falls back to "Linux" and "os.version" is empty.
    const bool named = ::uname(&names) == 0;
    table.emplace("os.name", named ? std::string(names.sysname) : std::string("Linux"));
    table.emplace("os.version", named ? std::string(names.release) : std::string());
    table.emplace("user.home", homeFolder());
    table.emplace("file.separator", "/");
    table.emplace("line.separator", "\n");
    return table;
}

struct State {
    std::mutex mutex;
    Table table = seed();
};

State& state() {
    // Built once on the first call, even with concurrent callers, so seed runs exactly once.
    static State instance;
    return instance;
}

}  // namespace

std::optional<std::string> SystemProperties::getProperty(std::string_view key) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto found = s.table.find(key);
    if (found == s.table.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string SystemProperties::getProperty(std::string_view key, std::string_view defaultValue) {
    auto value = getProperty(key);
    // A key set to the empty text returns that empty text, not the default.
    return value ? *value : std::string(defaultValue);
}

void SystemProperties::setProperty(std::string_view key, std::string_view value) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.table.insert_or_assign(std::string(key), std::string(value));
}

void SystemProperties::clearProperty(std::string_view key) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (auto found = s.table.find(key); found != s.table.end()) {
        s.table.erase(found);
    }
}

std::map<std::string, std::string, std::less<>> SystemProperties::snapshot() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.table;
}

std::vector<std::string> SystemProperties::applyLauncherArguments(int argc,
                                                                  const char* const* argv) {
    int index = 1;
    for (; index < argc; ++index) {
        std::string_view argument(argv[index]);
        // Stops at the first argument that is not "-D" plus at least one character; for example,
        // prog -Da=1 -Db -D x sets a to "1" and b to "" and returns {"-D", "x"}.
        if (argument.size() < 3 || !argument.starts_with("-D")) {
            break;
        }
        argument.remove_prefix(2);
        // The split is at the first "=", so "-Da=b=c" sets a to "b=c".
        auto equals = argument.find('=');
        if (equals == std::string_view::npos) {
            setProperty(argument, "");
        } else {
            setProperty(argument.substr(0, equals), argument.substr(equals + 1));
        }
    }
    std::vector<std::string> rest;
    for (; index < argc; ++index) {
        rest.emplace_back(argv[index]);
    }
    return rest;
}

}  // namespace dunmerrow::lib::util
