#pragma once

#include <stdexcept>
#include <string>

#include "lib/util/Throwable.h"

namespace dunmerrow::lib::util {

// An object was not of the type the caller asked for.
class ClassCastError : public std::runtime_error, public Throwable {
public:
    explicit ClassCastError(const std::string& message) : std::runtime_error(message) {}
    const char* typeName() const noexcept override { return "ClassCastError"; }
};

}  // namespace dunmerrow::lib::util
