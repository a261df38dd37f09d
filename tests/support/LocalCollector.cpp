/*
 * Serves HTTP on a loopback socket from one background thread. The constructor binds and listens
 * before it starts the thread, so a client can connect as soon as it returns. The thread takes one
 * connection at a time, reads a whole request, stores it under the mutex, wakes any waiting test
 * and then answers. The destructor raises a flag that the thread checks between connections, and
 * joins it before closing the listener.
 */
#include "support/LocalCollector.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

int BindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(fd);
        throw std::runtime_error("bind to 127.0.0.1 failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Capped at 100 ms so that a waiting loop comes round often enough to see the stop flag. With 40
// ms left it gives 40, and past the deadline 0, which makes poll return at once.
int MillisecondsLeft(Clock::time_point until) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 100));
}

bool Readable(int fd, Clock::time_point until) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, MillisecondsLeft(until)) > 0;
}

// Header names may come in any case, so the search runs on a lowered copy. The 15 skips
// "content-length:" itself, and strtoull skips the blank after it. Without the header the body
// counts as empty.
std::size_t ContentLength(const std::string& headers) {
    std::string lower = headers;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto at = lower.find("content-length:");
    if (at == std::string::npos) return 0;
    return static_cast<std::size_t>(std::strtoull(lower.c_str() + at + 15, nullptr, 10));
}

void SendAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // One send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a closed
        // peer into an error return; otherwise SIGPIPE could end the test process.
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LocalCollector::LocalCollector(int status, std::chrono::milliseconds lifetime) : status_(status) {
    listener_ = BindLoopback(port_);
    if (::listen(listener_, 8) != 0) {
        ::close(listener_);
        throw std::runtime_error("listen failed");
    }
    const auto until = Clock::now() + lifetime;
    thread_ = std::thread([this, until] { Serve(until); });
}

LocalCollector::~LocalCollector() {
    {
        // The lock must be released before the join, since Serve takes the same mutex to read the
        // flag.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    thread_.join();
    ::close(listener_);
}

std::string LocalCollector::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<ReceivedRequest> LocalCollector::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The predicate also covers requests that came in before the call. After a timeout the result
    // can hold fewer than `count`, so callers check its size.
    arrived_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
    return requests_;
}

std::vector<ReceivedRequest> LocalCollector::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LocalCollector::Serve(Clock::time_point until) {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
        }
        if (Clock::now() >= until) return;
        if (!Readable(listener_, until)) continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        // At most three seconds for each connection, so a silent client cannot hold the only
        // thread for the whole lifetime.
        Answer(connection, std::min(until, Clock::now() + std::chrono::seconds(3)));
        ::close(connection);
    }
}

void LocalCollector::Answer(int connection, Clock::time_point until) {
    std::string data;
    char buffer[4096];
    bool continued = false;
    std::size_t headerEnd = std::string::npos;
    for (;;) {
        // TCP may split a request anywhere, so the search covers all bytes gathered so far.
        if (headerEnd == std::string::npos) headerEnd = data.find("\r\n\r\n");
        if (headerEnd != std::string::npos) {
            const std::string headers = data.substr(0, headerEnd);
            // A client that sends this expectation may hold its body back until told to go on. The
            // flag keeps the interim answer to one.
            if (!continued && headers.find("100-continue") != std::string::npos) {
                SendAll(connection, "HTTP/1.1 100 Continue\r\n\r\n");
                continued = true;
            }
            // The 4 is the blank line's "\r\n\r\n". With headers ending at 100 and a body of 20,
            // reading goes on until 124 bytes are there.
            if (data.size() >= headerEnd + 4 + ContentLength(headers)) break;
        }
        if (Clock::now() >= until) return;
        if (!Readable(connection, until)) continue;
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return;  // closed without a request: a probe
        data.append(buffer, static_cast<std::size_t>(n));
    }

    ReceivedRequest request;
    const std::string head = data.substr(0, headerEnd);
    const auto lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const auto space1 = requestLine.find(' ');
    const auto space2 = requestLine.find(' ', space1 + 1);
    request.method = requestLine.substr(0, space1);
    // In "POST /collect HTTP/1.1" the spaces are at 4 and 13, so the path starts at 5 and is 13 -
    // 4 - 1 = 8 long.
    request.path = requestLine.substr(space1 + 1, space2 - space1 - 1);
    request.headers = lineEnd == std::string::npos ? "" : head.substr(lineEnd + 2);
    request.body = data.substr(headerEnd + 4, ContentLength(head));

    // Kept before answering: once the client sees the answer, the test sees the request.
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    arrived_.notify_all();
    SendAll(connection, "HTTP/1.1 " + std::to_string(status_) + " Status\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

int UnusedLocalPort() {
    int port = 0;
    const int fd = BindLoopback(port);
    ::close(fd);
    return port;
}

}  // namespace testsupport
