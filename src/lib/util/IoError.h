#pragma once

#include <stdexcept>
#include <string>

#include "lib/util/Throwable.h"

namespace dunmerrow::lib::util {

// A file, stream or network operation failed.
class IoError : public std::runtime_error, public Throwable {
public:
    explicit IoError(const std::string& message) : std::runtime_error(message) {}
    const char* typeName() const noexcept override { return "IoError"; }
};

}  // namespace dunmerrow::lib::util
