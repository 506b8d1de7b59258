/*
 * Finds a resource file through Resources, parses it with Properties, and either returns the table
 * or copies each entry into SystemProperties; a missing file yields nothing rather than an error.
 */
#include "lib/util/PropertiesHelper.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "lib/util/IoError.h"
#include "lib/util/Resources.h"
#include "lib/util/SystemProperties.h"

namespace dunmerrow::lib::util {

std::optional<Properties> PropertiesHelper::loadResource(std::string_view name,
                                                         std::string_view location) {
    auto path = Resources::find(name, location);
    if (!path) {
        return std::nullopt;
    }
    // Binary mode hands load the bytes exactly as stored.
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        throw IoError("Cannot open resource[" + path->string() + "]: " + std::strerror(errno));
    }
    Properties properties;
    try {
        properties.load(in);
    } catch (const IoError&) {
        throw IoError("Error reading resource[" + path->string() + "]");
    }
    return properties;
}

void PropertiesHelper::appendSystemProperties(std::string_view name, std::string_view location) {
    auto properties = loadResource(name, location);
    if (!properties) {
        return;
    }
    // The whole resource is parsed before this loop, so a read failure sets no property.
    for (const auto& [key, value] : properties->entries()) {
        SystemProperties::setProperty(key, value);
    }
}

}  // namespace dunmerrow::lib::util
