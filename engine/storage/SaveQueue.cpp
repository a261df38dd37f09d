/*
 * Hands file writes to one thread, started by the first Submit, which takes them from the front of
 * waiting_. The mutex guards the queue, flags, results and counts but is released around each
 * write, so callers can queue more meanwhile. Stop drains the queue and joins the thread; after
 * that Submit writes on the caller's own thread.
 */
#include "engine/storage/SaveQueue.h"

#include <algorithm>
#include <utility>

namespace engine {

SaveQueue::SaveQueue(WriteFile write) : write_(std::move(write)) {}

SaveQueue::~SaveQueue() { Stop(); }

void SaveQueue::Submit(std::filesystem::path path, std::string text) {
    std::unique_lock lock(mutex_);
    ++counts_.submitted;
    if (stopped_) {
        // WriteOne locks mutex_ itself, so it must be free here.
        lock.unlock();
        WriteOne({std::move(path), std::move(text)});
        return;
    }
    // A newer text replaces a waiting one for the same path and joins the back: A1, B1, A2 leaves
    // B1, A2.
    const auto older = std::ranges::find(waiting_, path, &Pending::path);
    if (older != waiting_.end()) {
        waiting_.erase(older);
        ++counts_.replaced;
    }
    waiting_.push_back({std::move(path), std::move(text)});
    if (!thread_.joinable() && !stopping_) thread_ = std::thread([this] { Run(); });
    work_.notify_one();
}

void SaveQueue::Flush() {
    std::unique_lock lock(mutex_);
    // The text being written has already left waiting_, so writing_ must be checked too.
    settled_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

bool SaveQueue::WriteAndWait(std::filesystem::path path, std::string text) {
    const std::filesystem::path key = path;
    Submit(std::move(path), std::move(text));
    Flush();
    std::lock_guard lock(mutex_);
    const auto it = lastResult_.find(key);
    return it != lastResult_.end() && it->second;
}

void SaveQueue::Stop() {
    std::thread ending;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopping_ = true;
        // Moving the thread out allows the join without the mutex, which Run needs to finish.
        ending = std::move(thread_);
    }
    work_.notify_all();
    if (ending.joinable()) ending.join();  // the thread writes what is waiting before it ends
    // Texts handed over while the thread was ending.
    std::deque<Pending> left;
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        left.swap(waiting_);
        // Keeps Flush waiting while the leftovers are written outside the lock.
        writing_ = !left.empty();
    }
    for (const Pending& pending : left) WriteOne(pending);
    {
        std::lock_guard lock(mutex_);
        writing_ = false;
    }
    settled_.notify_all();
}

SaveQueue::Counts SaveQueue::counts() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

void SaveQueue::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, and everything is written
        Pending next = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = true;
        lock.unlock();
        WriteOne(next);
        lock.lock();
        writing_ = false;
        settled_.notify_all();
    }
}

void SaveQueue::WriteOne(const Pending& pending) {
    const bool ok = write_(pending.path, pending.text);
    std::lock_guard lock(mutex_);
    lastResult_[pending.path] = ok;
    ++(ok ? counts_.written : counts_.failed);
}

}  // namespace engine
