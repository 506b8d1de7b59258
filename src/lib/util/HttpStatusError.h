#pragma once

#include <string>

#include "lib/util/IoError.h"

namespace dunmerrow::lib::util {

// An HTTP server answered with an error status (400 and above).
class HttpStatusError : public IoError {
public:
    HttpStatusError(const std::string& message, long statusCode)
        : IoError(message), statusCode_(statusCode) {}
    const char* typeName() const noexcept override { return "HttpStatusError"; }

    long statusCode() const noexcept { return statusCode_; }

private:
    long statusCode_;
};

}  // namespace dunmerrow::lib::util
