#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/util/Properties.h"

namespace dunmerrow::lib::util {

// Form fields in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Limits of one post: connecting, and the whole exchange from start to the last answer byte.
struct HttpTimeouts {
    std::chrono::milliseconds connect{10000};
    std::chrono::milliseconds total{30000};
};

// Sends an HTML form as a browser submits it ("application/x-www-form-urlencoded" POST over
// http or https) and reads the answer. Every failure is an IoError; an error status (300 and
// above: redirects are not followed) is an HttpStatusError that carries the status code.
class HttpPostHelper {
public:
    HttpPostHelper() = delete;

    // System properties overriding the default time-outs, in milliseconds.
    static constexpr const char* CONNECT_TIMEOUT_PROPERTY = "maravane.http.connectTimeoutMillis";
    static constexpr const char* TOTAL_TIMEOUT_PROPERTY = "maravane.http.timeoutMillis";

    // The largest answer body read; the answers expected are a few KB.
    static constexpr std::size_t MAX_ANSWER_BYTES = 1024 * 1024;

    // Posts the fields and reads the answer body as a properties text.
    static Properties httpPostPrequest(const std::string& url, const FormFields& fields);
    static Properties httpPostPrequest(const std::string& url, const FormFields& fields,
                                       const HttpTimeouts& timeouts);

    // Posts the fields and returns the raw answer body.
    static std::string postForm(const std::string& url, const FormFields& fields,
                                const HttpTimeouts& timeouts);

    // The request body: "name=value" pairs joined by "&", names as given, values encoded.
    static std::string formBody(const FormFields& fields);

    // A value in form encoding over its UTF-8 bytes: "a-zA-Z0-9.-*_" kept, a blank as "+",
    // every other byte as "%XX" (upper-case hexadecimal).
    static std::string encodeFormValue(std::string_view value);

    // 10 s to connect and 30 s in all, unless the system properties above say otherwise.
    static HttpTimeouts defaultTimeouts();

private:
    static Properties extractPropetiesResponse(std::istream& in);
};

}  // namespace dunmerrow::lib::util
