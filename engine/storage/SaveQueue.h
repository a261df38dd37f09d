#pragma once
// Whole-file saves written by one background thread, so a save costs the
// frame only the text it hands over.
//
// Files are written in the order they were handed over. A text that is still
// waiting when a newer one for the same file arrives is dropped, and the
// newer one joins the back of the line: a burst of saves costs one write per
// file, and the files still land in the order of their latest texts (the
// player record before the level, say). Flush blocks until everything handed
// over is written; the destructor and Stop flush before the thread ends, and
// after Stop texts are written at once on the caller's thread.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class SaveQueue {
public:
    // Writes one file; false when the write failed (it logs why).
    using WriteFile = std::function<bool(const std::filesystem::path&, const std::string&)>;

    explicit SaveQueue(WriteFile write);
    ~SaveQueue();
    SaveQueue(const SaveQueue&) = delete;
    SaveQueue& operator=(const SaveQueue&) = delete;

    // Hands `text` over as the next content of `path`.
    void Submit(std::filesystem::path path, std::string text);
    // Blocks until nothing is waiting or being written.
    void Flush();
    // Submit, Flush, and whether the last write of `path` succeeded.
    bool WriteAndWait(std::filesystem::path path, std::string text);
    // Flushes and ends the thread; later texts are written on the caller's thread.
    void Stop();

    struct Counts {
        std::uint64_t submitted = 0;
        std::uint64_t written = 0;   // writes that succeeded
        std::uint64_t failed = 0;
        std::uint64_t replaced = 0;  // texts dropped for a newer one of the same file
    };
    Counts counts() const;

private:
    struct Pending {
        std::filesystem::path path;
        std::string text;
    };

    void Run();
    void WriteOne(const Pending& pending);  // called without the lock held

    WriteFile write_;
    mutable std::mutex mutex_;
    std::condition_variable work_;     // something to write, or stop
    std::condition_variable settled_;  // a write finished
    std::deque<Pending> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    bool stopped_ = false;
    std::map<std::filesystem::path, bool> lastResult_;
    Counts counts_;
    std::thread thread_;  // started with the first text
};

}  // namespace engine
