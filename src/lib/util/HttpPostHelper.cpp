/*
 * Sends URL-encoded form posts over libcurl and reads the answer as a properties table. postForm
 * sets up curl once per process and builds a fresh easy handle per call with fixed headers, the
 * encoded body, a size-limited answer buffer and the given timeouts. It turns transport failures
 * into IoError and statuses of 300 and up into HttpStatusError. httpPostPrequest parses the answer
 * with Properties::load and logs the table; its two-argument form takes timeouts from system
 * properties through defaultTimeouts.
 */
#include "lib/util/HttpPostHelper.h"

#include <curl/curl.h>

#include <charconv>
#include <memory>
#include <new>
#include <optional>
#include <sstream>

#include "lib/util/ClassLogger.h"
#include "lib/util/HttpStatusError.h"
#include "lib/util/IoError.h"
#include "lib/util/SystemProperties.h"

namespace dunmerrow::lib::util {

namespace {

constexpr auto& logger = cachedClassLogger<"com.dunmerrow.lib.util.HttpPostHelper">;

// libcurl's process-wide set-up, made once on first use and undone at exit.
class CurlGlobal {
public:
    CurlGlobal() : code_(curl_global_init(CURL_GLOBAL_DEFAULT)) {}
    ~CurlGlobal() {
        // curl_global_cleanup is paired only with a successful init.
        if (code_ == CURLE_OK) {
            curl_global_cleanup();
        }
    }
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;

    CURLcode code() const { return code_; }

private:
    CURLcode code_;
};

void ensureCurlInitialised() {
    // A function-local static is initialised once, thread-safely, on first use; a failed init code
    // stays, so every later call raises again.
    static const CurlGlobal global;
    if (global.code() != CURLE_OK) {
        throw IoError(std::string("HTTP client initialisation failed: ") +
                      curl_easy_strerror(global.code()));
    }
}

// These deleters let unique_ptr free the easy handle and the header list on every path, including
// throws.
struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// The answer read so far. An answer past the limit, or one that cannot be stored, stops the
// transfer: returning fewer bytes than given makes curl fail with CURLE_WRITE_ERROR.
struct AnswerBuffer {
    std::string text;
    std::size_t limit = 0;
    const char* failure = nullptr;  // why the transfer was stopped, null while it goes on
};

// Called from curl's C code: nothing may be thrown out of it.
size_t appendBody(char* data, size_t size, size_t count, void* target) noexcept {
    auto* answer = static_cast<AnswerBuffer*>(target);
    const std::size_t length = size * count;
    // Written as a subtraction: text.size() never exceeds limit, so this cannot overflow the way
    // text.size() + length could.
    if (length > answer->limit - answer->text.size()) {
        answer->failure = "answer larger than the limit";
        return 0;
    }
    try {
        answer->text.append(data, length);
    } catch (const std::bad_alloc&) {
        answer->failure = "answer could not be stored";
        return 0;
    }
    // Returning length tells curl that all bytes were taken, so the transfer goes on.
    return length;
}

std::optional<long> millisProperty(const char* key) {
    auto text = SystemProperties::getProperty(key);
    if (!text) {
        return std::nullopt;
    }
    long value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Only a whole positive decimal counts: "2500" gives 2500, while "0", "-5", "2s" or an empty
    // value give nullopt and keep the default.
    if (error != std::errc() || end != text->data() + text->size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// Hashtable-like text of a table: "{key=value, key=value}".
std::string tableText(const Properties& properties) {
    // E.g. a table of a=1 and b=2 gives "{a=1, b=2}"; an empty table gives "{}".
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : properties.entries()) {
        if (!first) {
            text += ", ";
        }
        first = false;
        text += key;
        text += '=';
        text += value;
    }
    text += '}';
    return text;
}

template <typename Option, typename Value>
void setOption(CURL* handle, Option option, Value value) {
    // Any rejected option raises IoError with curl's text for the code, so a half-configured
    // handle is never performed.
    if (CURLcode code = curl_easy_setopt(handle, option, value); code != CURLE_OK) {
        throw IoError(std::string("HTTP client set-up failed: ") + curl_easy_strerror(code));
    }
}

}  // namespace

std::string HttpPostHelper::encodeFormValue(std::string_view value) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size() * 3);
    // Letters, digits and . - * _ pass through, a space becomes '+', and every other byte becomes
    // %XX in upper-case hex. For example, "a b/" gives "a+b%2F", and the UTF-8 bytes of 'é' give
    // "%C3%A9".
    for (char c : value) {
        auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || byte == '.' || byte == '-' || byte == '*' ||
            byte == '_') {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 0x0F];
        }
    }
    return encoded;
}

std::string HttpPostHelper::formBody(const FormFields& fields) {
    std::string body;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            body += '&';
        }
        // Only values are encoded; names go in as given. E.g. fields x="1 2" and y="" give
        // "x=1+2&y=".
        body += fields[i].first;
        body += '=';
        body += encodeFormValue(fields[i].second);
    }
    return body;
}

HttpTimeouts HttpPostHelper::defaultTimeouts() {
    HttpTimeouts timeouts;
    // A property that is unset or invalid keeps the HttpTimeouts default.
    if (auto connect = millisProperty(CONNECT_TIMEOUT_PROPERTY)) {
        timeouts.connect = std::chrono::milliseconds(*connect);
    }
    if (auto total = millisProperty(TOTAL_TIMEOUT_PROPERTY)) {
        timeouts.total = std::chrono::milliseconds(*total);
    }
    return timeouts;
}

std::string HttpPostHelper::postForm(const std::string& url, const FormFields& fields,
                                     const HttpTimeouts& timeouts) {
    ensureCurlInitialised();
    std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
    if (!handle) {
        throw IoError("HTTP client set-up failed for URL: " + url);
    }
    // The header list replaces curl's own Content-Type and drops its "Expect: 100-continue".
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    for (const char* line : {"Content-Type: application/x-www-form-urlencoded", "Expect:"}) {
        curl_slist* extended = curl_slist_append(headers.get(), line);
        if (extended == nullptr) {
            throw IoError("HTTP client set-up failed for URL: " + url);
        }
        // curl_slist_append returns the same head once the list exists, and resetting to that same
        // pointer would free the list, so ownership is released first. On a failed append the old
        // list stays owned and is freed as the throw unwinds.
        headers.release();
        headers.reset(extended);
    }
    const std::string body = formBody(fields);
    AnswerBuffer answer;
    answer.limit = MAX_ANSWER_BYTES;
    char errorText[CURL_ERROR_SIZE] = {};

    CURL* h = handle.get();
    setOption(h, CURLOPT_ERRORBUFFER, errorText);
    setOption(h, CURLOPT_URL, url.c_str());
    setOption(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // NOSIGNAL keeps curl's timeouts from using signals when this runs off the main thread.
    setOption(h, CURLOPT_NOSIGNAL, 1L);
    setOption(h, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    setOption(h, CURLOPT_POST, 1L);
    // CURLOPT_POSTFIELDS does not copy the data, so body must outlive curl_easy_perform, which it
    // does as a local of this call; errorText and answer are likewise used during the perform.
    setOption(h, CURLOPT_POSTFIELDS, body.c_str());
    setOption(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    setOption(h, CURLOPT_HTTPHEADER, headers.get());
    setOption(h, CURLOPT_WRITEFUNCTION, &appendBody);
    setOption(h, CURLOPT_WRITEDATA, &answer);
    setOption(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    setOption(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.total.count()));

    if (CURLcode code = curl_easy_perform(h); code != CURLE_OK) {
        // The buffer's own reason comes first, since curl reports only a generic write error for a
        // stopped transfer; then curl's detailed error text, then the code's generic text.
        std::string reason = answer.failure != nullptr ? answer.failure
                             : errorText[0] != '\0'    ? errorText
                                                       : curl_easy_strerror(code);
        throw IoError("HTTP post failed for URL: " + url + ": " + reason);
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // Redirects are not followed: a 3xx answer is an error like a 4xx or 5xx one.
    if (status >= 300) {
        throw HttpStatusError(
            "Server returned HTTP response code: " + std::to_string(status) + " for URL: " + url,
            status);
    }
    return std::move(answer.text);
}

Properties HttpPostHelper::httpPostPrequest(const std::string& url, const FormFields& fields) {
    return httpPostPrequest(url, fields, defaultTimeouts());
}

Properties HttpPostHelper::httpPostPrequest(const std::string& url, const FormFields& fields,
                                            const HttpTimeouts& timeouts) {
    // A transport or status error raises from postForm before any parsing starts.
    std::istringstream in(postForm(url, fields, timeouts));
    Properties properties = extractPropetiesResponse(in);
    LOG4CPLUS_DEBUG(logger(), "httpPostPrequest: properties[" << tableText(properties) << "]");
    return properties;
}

Properties HttpPostHelper::extractPropetiesResponse(std::istream& in) {
    Properties properties;
    properties.load(in);
    return properties;
}

}  // namespace dunmerrow::lib::util
