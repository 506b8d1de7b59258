#pragma once

#include <functional>
#include <memory>
#include <string>

#include "lib/win32/Win32Interface.h"

namespace dunmerrow::lib::win32 {

// Makes the Win32Interface implementation. Its class is named by the system property
// PROPERTY_KEY (default "com.dunmerrow.lib.win32.Win32Impl") and looked up in a registry
// of implementations by full class name. The class is resolved at the first successful
// create and kept for the life of the process; every create makes a new object.
class Win32Factory {
public:
    using Creator = std::function<std::unique_ptr<Win32Interface>()>;

    static constexpr char CLASS_NAME[] = "com.dunmerrow.lib.win32.Win32Factory";
    static constexpr const char* PROPERTY_KEY =
        "com.dunmerrow.lib.win32.Win32Factory.Win32Interface";

    Win32Factory() = delete;

    // A new implementation object, or null (after logging "Failed to create [key] = [name]"
    // at error level) when the class is unknown or its creator fails.
    static std::unique_ptr<Win32Interface> create();

    // Registers (or replaces) the creator of a class name. A null creator is rejected.
    static void registerImplementation(std::string className, Creator creator);

    // Forgets the resolved class, so that the next create reads the property again; for
    // tests that switch implementations within one process.
    static void forgetResolvedClass();
};

}  // namespace dunmerrow::lib::win32
