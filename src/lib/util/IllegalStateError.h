#pragma once

#include <stdexcept>
#include <string>

#include "lib/util/Throwable.h"

namespace dunmerrow::lib::util {

// An operation was called in a state that does not allow it.
class IllegalStateError : public std::logic_error, public Throwable {
public:
    explicit IllegalStateError(const std::string& message) : std::logic_error(message) {}
    const char* typeName() const noexcept override { return "IllegalStateError"; }
};

}  // namespace dunmerrow::lib::util
