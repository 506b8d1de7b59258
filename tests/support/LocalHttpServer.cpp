/*
 * Runs a loopback HTTP server on a background thread for tests. The constructor binds a
 * kernel-chosen port and starts run(), which accepts connections one after another and hands each
 * to serve(). serve() has readRequest() parse the request, records it, then answers according to
 * the mode last set by respond(), neverAnswer() or answerEndlessly(). The mode, the answer and the
 * recorded requests are shared with the test thread under mutex_. A wake pipe, written once by the
 * destructor, is polled alongside every blocking wait so the thread stops even in the middle of
 * reading a request.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace dunmerrow::test {

namespace {

// Drops leading blanks and trailing blanks or CR, so " 12\r" gives "12", and an all-blank text
// gives an empty string.
std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

const char* reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 410:
            return "Gone";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

bool sendAll(int socket, std::string_view data) {
    while (!data.empty()) {
        // MSG_NOSIGNAL turns a peer that has gone away into an error return instead of SIGPIPE. A
        // partial send continues from where it stopped.
        ssize_t sent = ::send(socket, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

}  // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // Names match only at equal length, compared without regard to case.
        if (key.size() == name.size() && ::strncasecmp(key.data(), name.data(), name.size()) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> RecordedRequest::formFields() const {
    // '+' becomes a space and "%2C" becomes ','. Only values go through this decoding; names stay
    // as sent.
    auto decode = [](std::string_view text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                out += ' ';
            } else if (text[i] == '%' && i + 2 < text.size()) {
                out +=
                    static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    std::vector<std::pair<std::string, std::string>> fields;
    if (body.empty()) {
        return fields;
    }
    // Every '&' starts another pair, so a stray one shows up as an empty pair.
    const std::string_view all = body;
    std::size_t start = 0;
    for (;;) {
        // For "a=1&b" the loop yields ("a", "1") then ("b", ""), and stops once no '&' remains.
        const std::size_t end = all.find('&', start);
        const std::string_view pair = all.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        fields.emplace_back(pair.substr(0, equals), equals == std::string_view::npos
                                                        ? std::string()
                                                        : decode(pair.substr(equals + 1)));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return fields;
}

std::optional<std::string> RecordedRequest::formField(std::string_view name) const {
    for (auto& [key, value] : formFields()) {
        if (key == name) {
            return std::move(value);
        }
    }
    return std::nullopt;
}

LocalHttpServer::LocalHttpServer() {
    int wake[2];
    if (::pipe(wake) != 0) {
        throw std::runtime_error("pipe failed");
    }
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (listener_ < 0 ||
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // errno is captured before the close() calls can change it.
        const std::string reason = std::strerror(errno);
        if (listener_ >= 0) {
            ::close(listener_);
        }
        ::close(wakeRead_);
        ::close(wakeWrite_);
        throw std::runtime_error("local HTTP server set-up failed: " + reason);
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

LocalHttpServer::~LocalHttpServer() {
    const char stop = 's';
    // The byte is never read, so the pipe stays readable: readRequest() gives up on it, and run()
    // then returns on the same byte. The thread must be joined before any descriptor it uses is
    // closed.
    [[maybe_unused]] ssize_t written = ::write(wakeWrite_, &stop, 1);
    thread_.join();
    for (int socket : held_) {
        ::close(socket);
    }
    ::close(listener_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

void LocalHttpServer::respond(int status, std::string body) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
    // Each setter clears the other mode, so the last call wins.
    silent_ = false;
    endless_ = false;
}

void LocalHttpServer::neverAnswer() {
    std::lock_guard lock(mutex_);
    silent_ = true;
    endless_ = false;
}

void LocalHttpServer::answerEndlessly() {
    std::lock_guard lock(mutex_);
    status_ = 200;
    silent_ = false;
    endless_ = true;
}

std::string LocalHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<RecordedRequest> LocalHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LocalHttpServer::run() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        // The wake pipe is checked first, so a stop request wins over a waiting connection.
        if (fds[1].revents != 0) {
            return;
        }
        if ((fds[0].revents & POLLIN) != 0) {
            int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                // Served inline, so the next connection is not accepted until this one has been
                // answered or held.
                serve(client);
            }
        }
    }
}

void LocalHttpServer::serve(int client) {
    RecordedRequest request;
    if (!readRequest(client, request)) {
        ::close(client);
        return;
    }
    std::string answer;
    bool endless = false;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the mode check, so requests that get no answer still appear in
        // requests().
        requests_.push_back(std::move(request));
        if (silent_) {
            // The socket stays open in held_ until the destructor, so the client keeps waiting for
            // an answer.
            held_.push_back(client);
            return;
        }
        endless = endless_;
    }
    if (endless) {
        // No length: the body runs until the client hangs up.
        const std::string chunk(64 * 1024, 'x');
        if (sendAll(client,
                    "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                    "Connection: close\r\n\r\n")) {
            // Sends 64 KiB chunks until a send fails, such as after the client hangs up.
            while (sendAll(client, chunk)) {
            }
        }
        ::close(client);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Built under the lock so status and body come from one configuration, even if the test
        // changes it meanwhile.
        answer = "HTTP/1.1 " + std::to_string(status_) + " " + reasonPhrase(status_) +
                 "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body_.size()) +
                 "\r\nConnection: close\r\n\r\n" + body_;
    }
    sendAll(client, answer);
    ::shutdown(client, SHUT_WR);
    ::close(client);
}

// Reads the request line, the headers and Content-Length bytes of body. False when the peer
// closes early or the server is stopping.
bool LocalHttpServer::readRequest(int client, RecordedRequest& request) {
    std::string data;
    std::size_t headerEnd = std::string::npos;
    std::size_t bodyLength = 0;
    for (;;) {
        if (headerEnd == std::string::npos) {
            // Headers are parsed only once, when the blank line after them first arrives.
            headerEnd = data.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                std::string_view head(data.data(), headerEnd);
                std::size_t lineEnd = head.find("\r\n");
                std::string_view requestLine = head.substr(0, lineEnd);
                std::size_t space = requestLine.find(' ');
                // A request line of "POST /form HTTP/1.1" gives method "POST" and target "/form".
                request.method = std::string(requestLine.substr(0, space));
                std::string_view rest = requestLine.substr(space + 1);
                request.target = std::string(rest.substr(0, rest.find(' ')));
                while (lineEnd != std::string_view::npos) {
                    std::size_t start = lineEnd + 2;
                    lineEnd = head.find("\r\n", start);
                    std::string_view line = head.substr(start, lineEnd - start);
                    std::size_t colon = line.find(':');
                    if (colon != std::string_view::npos) {
                        request.headers.emplace_back(trim(line.substr(0, colon)),
                                                     trim(line.substr(colon + 1)));
                    }
                }
                if (auto length = request.header("Content-Length")) {
                    bodyLength = std::stoul(*length);
                }
                if (auto expect = request.header("Expect");
                    expect && ::strcasecmp(expect->c_str(), "100-continue") == 0) {
                    sendAll(client, "HTTP/1.1 100 Continue\r\n\r\n");
                }
            }
        }
        // Checked before every read, so a request that is already complete returns at once. With
        // the blank line at offset 50 and a Content-Length of 10, 64 bytes are needed, and any
        // extra bytes are ignored.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + bodyLength) {
            request.body = data.substr(headerEnd + 4, bodyLength);
            return true;
        }
        pollfd fds[2] = {{client, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (fds[1].revents != 0) {
            return false;
        }
        char buffer[4096];
        ssize_t received = ::recv(client, buffer, sizeof(buffer), 0);
        if (received < 0 && errno == EINTR) {
            continue;
        }
        if (received <= 0) {
            return false;
        }
        data.append(buffer, static_cast<std::size_t>(received));
    }
}

}  // namespace dunmerrow::test
