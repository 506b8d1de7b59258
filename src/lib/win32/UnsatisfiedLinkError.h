#pragma once

#include <stdexcept>
#include <string>

#include "lib/util/Throwable.h"

namespace dunmerrow::lib::win32 {

// The native access library could not be loaded, or lacks an operation's export.
class UnsatisfiedLinkError : public std::runtime_error, public util::Throwable {
public:
    explicit UnsatisfiedLinkError(const std::string& message) : std::runtime_error(message) {}
    const char* typeName() const noexcept override { return "UnsatisfiedLinkError"; }
};

}  // namespace dunmerrow::lib::win32
