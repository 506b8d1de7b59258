#pragma once

#include <stdexcept>
#include <string>

#include "lib/util/Throwable.h"

namespace dunmerrow::lib::util {

// An argument had a value the operation does not accept.
class IllegalArgumentError : public std::invalid_argument, public Throwable {
public:
    explicit IllegalArgumentError(const std::string& message) : std::invalid_argument(message) {}
    const char* typeName() const noexcept override { return "IllegalArgumentError"; }
};

}  // namespace dunmerrow::lib::util
