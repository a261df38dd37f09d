#pragma once
// A tiny HTTP server on 127.0.0.1 for tests of code that posts to a collector.
// It binds a free port, answers every request with the given status and keeps
// what it received. It stops by itself after `lifetime`, so a test that goes
// wrong cannot hang on it. Connections that send nothing (reachability
// probes) are accepted and ignored.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string headers;  // the header lines as sent
    std::string body;
};

class LocalCollector {
public:
    explicit LocalCollector(int status = 200, std::chrono::milliseconds lifetime = std::chrono::seconds(20));
    ~LocalCollector();
    LocalCollector(const LocalCollector&) = delete;
    LocalCollector& operator=(const LocalCollector&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/collect") const;

    // Waits until `count` requests arrived or `limit` passed; returns all received so far.
    std::vector<ReceivedRequest> WaitForRequests(std::size_t count, std::chrono::milliseconds limit);
    std::vector<ReceivedRequest> Requests() const;

private:
    void Serve(std::chrono::steady_clock::time_point until);
    void Answer(int connection, std::chrono::steady_clock::time_point until);

    int status_;
    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<ReceivedRequest> requests_;  // guarded by mutex_
    bool stop_ = false;                      // guarded by mutex_
    std::thread thread_;
};

// A 127.0.0.1 port nothing listens on (bound, then closed again).
int UnusedLocalPort();

}  // namespace testsupport
