#pragma once

#include <stdexcept>
#include <string>

#include "lib/util/Throwable.h"

namespace dunmerrow::lib::util {

// A required value was missing; the message names the parameter.
class NullPointerError : public std::runtime_error, public Throwable {
public:
    explicit NullPointerError(const std::string& message) : std::runtime_error(message) {}
    const char* typeName() const noexcept override { return "NullPointerError"; }
};

}  // namespace dunmerrow::lib::util
