/*
 * Batches queued JSON lines and posts them over HTTP from one worker thread. Enqueue and Flush
 * change state under the mutex and wake Run, which moves a batch out, releases the lock for Post,
 * then retakes it to record the outcome. The queue, the flags and the counters are shared between
 * callers and worker, so each access holds the mutex. The destructor raises the stop flag and
 * joins, which lets Run drain the queue first.
 */
#include "services/AnalyticsUploader.h"

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/CurlLibrary.h"

namespace {

struct EasyDeleter {
    // The library pointer needs no check here: unique_ptr skips the deleter for null, and a handle
    // exists only after the library was loaded.
    void operator()(CURL* curl) const { engine::CurlLibrary::Get()->easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { engine::CurlLibrary::Get()->slist_free_all(list); }
};

// The collector's reply is not needed; without a sink curl would print it.
size_t DiscardReply(char*, size_t size, size_t count, void*) { return size * count; }

// The lines are already JSON objects, so joining them with commas is enough: {"a":1} and {"b":2}
// become [{"a":1},{"b":2}].
std::string JoinAsArray(const std::vector<std::string>& lines) {
    std::string body = "[";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) body += ',';
        body += lines[i];
    }
    body += ']';
    return body;
}

}  // namespace

AnalyticsUploader::AnalyticsUploader(UploaderSettings settings) : settings_(std::move(settings)) {
    worker_ = std::thread([this] { Run(); });
}

AnalyticsUploader::~AnalyticsUploader() {
    {
        // Setting the flag under the mutex keeps the worker from missing it between testing its
        // wait condition and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void AnalyticsUploader::Enqueue(std::string eventLine) {
    bool batchReady = false;
    {
        std::lock_guard lock(mutex_);
        if (queue_.size() >= settings_.maxQueued) {
            // One warning covers a run of drops; the next accepted event rearms it.
            if (!warnedFull_) engine::Log::Warning("Analytics: send queue full, dropping events");
            warnedFull_ = true;
            return;
        }
        warnedFull_ = false;
        queue_.push_back(std::move(eventLine));
        batchReady = queue_.size() >= settings_.batchSize;
    }
    // Notified after the lock is released, so the woken worker does not at once block on the
    // mutex.
    if (batchReady) wake_.notify_one();
}

void AnalyticsUploader::Flush() {
    {
        std::lock_guard lock(mutex_);
        flushRequested_ = true;
    }
    wake_.notify_one();
}

bool AnalyticsUploader::WaitIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // Checking the queue alone would report idle while the last batch is still on its way.
    return idle_.wait_for(lock, limit, [this] { return queue_.empty() && !posting_; });
}

std::size_t AnalyticsUploader::PostedBatches() const {
    std::lock_guard lock(mutex_);
    return posted_;
}

std::size_t AnalyticsUploader::FailedBatches() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

void AnalyticsUploader::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // A timeout falls through as well, so a partly filled batch goes out after sendAfter
        // without any notification.
        wake_.wait_for(lock, settings_.sendAfter, [this] {
            return stopping_ || flushRequested_ || queue_.size() >= settings_.batchSize;
        });
        if (queue_.empty()) {
            flushRequested_ = false;
            idle_.notify_all();
            if (stopping_) return;
            continue;
        }
        std::vector<std::string> batch;
        while (!queue_.empty() && batch.size() < settings_.batchSize) {
            batch.push_back(std::move(queue_.front()));
            queue_.pop_front();
        }
        // The request stays set until the queue is drained: with a batch size of 50, a flush of
        // 120 events posts 50, 50 and 20 without waiting in between.
        if (queue_.empty()) flushRequested_ = false;
        // Set before unlocking, in the same locked stretch that emptied the queue, so WaitIdle
        // cannot see a false idle moment.
        posting_ = true;
        // Posting may last the whole timeout; without the lock, Enqueue and Flush stay quick for
        // their callers.
        lock.unlock();
        const bool sent = Post(JoinAsArray(batch));
        lock.lock();
        posting_ = false;
        ++(sent ? posted_ : failed_);
        if (!sent && stopping_) {
            // Quitting: one failure is enough reason not to hold the exit up further.
            queue_.clear();
        }
        if (!sent) {
            engine::Log::Warning("Analytics: dropped a batch of " + std::to_string(batch.size()) + " events");
        }
        if (queue_.empty()) idle_.notify_all();
    }
}

bool AnalyticsUploader::Post(const std::string& body) const {
    // Loaded by the worker on its first post, off the main thread.
    const engine::CurlLibrary* api = engine::CurlLibrary::Get();
    if (!api) return false;
    std::unique_ptr<CURL, EasyDeleter> curl(api->easy_init());
    if (!curl) {
        engine::Log::Error("Analytics: cannot start an HTTP request");
        return false;
    }
    std::unique_ptr<curl_slist, ListDeleter> headers(api->slist_append(nullptr, "Content-Type: application/json"));
    if (!settings_.environment.empty()) {
        const std::string header = "X-Analytics-Environment: " + settings_.environment;
        headers.reset(api->slist_append(headers.release(), header.c_str()));
    }
    CURL* h = curl.get();
    api->easy_setopt(h, CURLOPT_URL, settings_.url.c_str());
    api->easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    api->easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    api->easy_setopt(h, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    api->easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // worker thread: no SIGALRM for timeouts
    api->easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.timeout.count()));
    api->easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.timeout.count()));
    api->easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    api->easy_setopt(h, CURLOPT_POST, 1L);
    // curl does not copy this buffer, so body must outlive easy_perform; the explicit size below
    // spares curl from looking for a terminating zero.
    api->easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
    api->easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    api->easy_setopt(h, CURLOPT_WRITEFUNCTION, DiscardReply);

    const CURLcode result = api->easy_perform(h);
    if (result != CURLE_OK) {
        engine::Log::Warning(std::string("Analytics: post failed: ") + api->easy_strerror(result));
        return false;
    }
    long status = 0;
    api->easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // Redirects are not followed, so a 302 counts as a failure here just as a 500 does.
    if (status < 200 || status > 299) {
        engine::Log::Warning("Analytics: collector answered HTTP " + std::to_string(status));
        return false;
    }
    return true;
}
