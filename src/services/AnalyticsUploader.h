#pragma once
// Posts event lines to a collector from a worker thread, in batches: a JSON
// array of event objects per HTTP POST. A batch goes out when enough events
// are queued, when a flush is asked for, or when the oldest has waited long
// enough. A failed post is logged and its batch dropped: events are never
// stored for a later try. The queue is bounded; when it is full new events
// are dropped (logged once per burst).
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

struct UploaderSettings {
    std::string url;                                  // already checked with IsAcceptedCollectorUrl
    std::string environment;                          // sent as a header when not empty
    std::size_t batchSize = 50;
    std::size_t maxQueued = 1000;
    std::chrono::milliseconds sendAfter{30'000};      // longest wait of a queued event
    std::chrono::milliseconds timeout{5'000};         // whole post, connection included
};

class AnalyticsUploader {
public:
    explicit AnalyticsUploader(UploaderSettings settings);
    // Posts what is still queued (stopping at the first failure), then joins the worker.
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    void Enqueue(std::string eventLine);
    void Flush();

    // Waits until nothing is queued or being posted; false when `limit` passed first.
    bool WaitIdle(std::chrono::milliseconds limit);
    std::size_t PostedBatches() const;
    std::size_t FailedBatches() const;

private:
    void Run();
    bool Post(const std::string& body) const;

    const UploaderSettings settings_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::string> queue_;     // guarded by mutex_
    bool flushRequested_ = false;       // guarded by mutex_
    bool posting_ = false;              // guarded by mutex_
    bool stopping_ = false;             // guarded by mutex_
    bool warnedFull_ = false;           // guarded by mutex_
    std::size_t posted_ = 0;            // guarded by mutex_
    std::size_t failed_ = 0;            // guarded by mutex_
    std::thread worker_;                // last: starts once everything above exists
};
