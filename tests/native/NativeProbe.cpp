// Runs facade operations named on the command line, one output line each:
//   version | screensaver | stamp | hwnd:<title> | ontop:<title> | alwaysontop:<handle>
//   claim:<name> | hold (waits until standard input closes)
// Leading -Dkey=value arguments set system properties (the library folder, for one).
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "lib/util/SystemProperties.h"
#include "lib/util/Throwable.h"
#include "lib/win32/Win32Access.h"

using dunmerrow::lib::win32::Win32Access;

namespace {

// Turns one command-line word into a facade call and returns the text printed after it; prefixed
// operations take their argument after the colon.
std::string run(const std::string& operation) {
    // prefix is the length of the tag including its colon, for example 5 for "hwnd:".
    auto argument = [&](std::size_t prefix) { return operation.substr(prefix); };
    if (operation == "version") {
        return Win32Access::getOsVersion();
    }
    if (operation == "screensaver") {
        return std::to_string(Win32Access::isScreenSaverRunning());
    }
    if (operation == "stamp") {
        return std::to_string(Win32Access::getLastInputTime());
    }
    if (operation.starts_with("hwnd:")) {
        return std::to_string(Win32Access::getHwndByName(argument(5)));
    }
    if (operation.starts_with("ontop:")) {
        Win32Access::setWindowNameOnTop(argument(6));
        return "done";
    }
    if (operation.starts_with("alwaysontop:")) {
        // stoi throws on text that is not a number, and main's catch prints that as an error line.
        Win32Access::setWindowAlwaysOnTop(std::stoi(argument(12)));
        return "done";
    }
    if (operation.starts_with("claim:")) {
        return std::to_string(Win32Access::makeApplicationSingleton(argument(6)));
    }
    if (operation == "hold") {
        // Blocks until standard input reaches end of file, so the process stays alive until the
        // other side closes its input.
        while (std::getchar() != EOF) {
        }
        return "released";
    }
    // An unrecognised word gives a result line instead of stopping the remaining operations.
    return "unknown operation";
}

}  // namespace

int main(int argc, char** argv) {
    // The -D arguments are applied, and the words returned are run in order as operations.
    auto operations = dunmerrow::lib::util::SystemProperties::applyLauncherArguments(argc, argv);
    for (const std::string& operation : operations) {
        std::string result;
        try {
            result = run(operation);
        } catch (const std::exception& error) {
            // Errors from the library's Throwable types report their type name; any other
            // exception prints just "exception".
            const auto* throwable = dynamic_cast<const dunmerrow::lib::util::Throwable*>(&error);
            result = std::string("error ") + (throwable ? throwable->typeName() : "exception");
        }
        // endl flushes each line, so a reader sees earlier results before a later hold blocks.
        std::cout << operation << ' ' << result << std::endl;
    }
    return 0;
}
