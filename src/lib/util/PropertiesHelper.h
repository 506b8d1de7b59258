#pragma once

#include <optional>
#include <string_view>

#include "lib/util/Properties.h"

namespace dunmerrow::lib::util {

// Built-in properties resources.
class PropertiesHelper {
public:
    PropertiesHelper() = delete;

    // Copies every entry of the resource into the system properties, replacing values set
    // before. A missing resource changes nothing; a read failure raises IoError and applies
    // nothing.
    static void appendSystemProperties(std::string_view name, std::string_view location);

    // The whole resource, or nothing when it does not exist. Read failures raise IoError, a
    // malformed escape IllegalArgumentError.
    static std::optional<Properties> loadResource(std::string_view name, std::string_view location);
};

}  // namespace dunmerrow::lib::util
