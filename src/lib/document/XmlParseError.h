#pragma once

#include <stdexcept>
#include <string>

#include "lib/util/Throwable.h"

namespace dunmerrow::lib::document {

// An XML document was not well-formed, or a reader could not make sense of it. The message
// names the document and, where known, the line and column.
class XmlParseError : public std::runtime_error, public lib::util::Throwable {
public:
    explicit XmlParseError(const std::string& message) : std::runtime_error(message) {}
    const char* typeName() const noexcept override { return "XmlParseError"; }
};

}  // namespace dunmerrow::lib::document
