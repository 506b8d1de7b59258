#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace dunmerrow::test {

// One request as the server read it.
struct RecordedRequest {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of the first header of that name (case-insensitive).
    std::optional<std::string> header(std::string_view name) const;

    // The body read as a form (application/x-www-form-urlencoded): its pairs in order, names as
    // sent and values decoded. A pair without '=' has an empty value.
    std::vector<std::pair<std::string, std::string>> formFields() const;
    // The decoded value of the body's first form field of that name.
    std::optional<std::string> formField(std::string_view name) const;
};

// A small HTTP/1.1 server on 127.0.0.1 (a free port) for tests. Its one thread accepts one
// connection at a time, records the request (method, target, headers, body of
// Content-Length bytes) and answers with the configured status and body, then closes the
// connection; in silent mode it keeps the connection open without answering until the server
// is destroyed.
class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // The answer to the following requests (default: 200 with an empty body).
    void respond(int status, std::string body);
    // The following requests get no answer at all.
    void neverAnswer();
    // The following requests get a 200 answer whose body never ends.
    void answerEndlessly();

    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(std::string_view path) const;

    std::vector<RecordedRequest> requests() const;

private:
    void run();
    void serve(int client);
    bool readRequest(int client, RecordedRequest& request);

    int listener_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::uint16_t port_ = 0;

    mutable std::mutex mutex_;
    int status_ = 200;
    std::string body_;
    bool silent_ = false;
    bool endless_ = false;
    std::vector<RecordedRequest> requests_;
    std::vector<int> held_;  // connections left unanswered, closed at the end

    std::thread thread_;
};

}  // namespace dunmerrow::test
