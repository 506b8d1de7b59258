#pragma once

#include <filesystem>
#include <string>

#include "lib/nameditem/ClassRegistry.h"
#include "lib/nameditem/DigesterRules.h"
#include "lib/nameditem/RuleObject.h"

namespace dunmerrow::lib::nameditem {

// Reads an XML data file by rules: objects are created, filled from child elements' bodies
// and handed to their parents as the rules say. The first object created (the one of the
// root element) is the result. The parse never loads external DTDs or entities.
class Digester {
public:
    Digester(DigesterRules rules, const ClassRegistry& registry);

    // Reads the file named by a system identifier: a file path (relative to the working
    // folder) or a "file:" URL; other URL schemes are refused with IoError. The result is
    // empty when no rule created an object. Failures: IoError (unreadable file),
    // XmlParseError (not well-formed, unknown class or method); an error raised by a method
    // that a rule calls reaches the caller as it was raised.
    RuleObject parse(const std::string& systemId) const;

    // The "file:" URL text of a path ("file:/abs/path").
    static std::string fileUrl(const std::filesystem::path& file);
    // The file path that a system identifier names.
    static std::filesystem::path filePath(const std::string& systemId);

private:
    DigesterRules rules_;
    const ClassRegistry& registry_;
};

}  // namespace dunmerrow::lib::nameditem
