#pragma once

#include <string>

#include "lib/util/IllegalArgumentError.h"

namespace dunmerrow::lib::util {

// A text did not read as a number.
class NumberFormatError : public IllegalArgumentError {
public:
    explicit NumberFormatError(const std::string& message) : IllegalArgumentError(message) {}
    const char* typeName() const noexcept override { return "NumberFormatError"; }
};

}  // namespace dunmerrow::lib::util
