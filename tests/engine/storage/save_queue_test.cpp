/*
 * Tests a queue that writes texts to files on its own thread and keeps just the latest waiting
 * text for each file. HeldWriter takes the place of the disk: it records each write and can stop
 * the queue's thread inside one, which makes it certain what is still waiting when more texts
 * arrive. The usual order is Hold, Submit, WaitForStarted, further submits, Release and then Flush
 * or the end of the queue. Skipping the wait would leave the outcome to thread timing.
 */
#include "engine/storage/SaveQueue.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

// A writer that notes what it writes and can be held at the start of a write,
// so a test decides what is still waiting when the next texts arrive.
class HeldWriter {
public:
    struct Write {
        std::string file;
        std::string text;
        std::thread::id thread;
    };

    // The returned function keeps a pointer to this object, so the writer must outlive the queue.
    // The tests declare it first, so it is destroyed last.
    SaveQueue::WriteFile Function() {
        return [this](const std::filesystem::path& path, const std::string& text) {
            std::unique_lock lock(mutex_);
            // Counted before the hold, so WaitForStarted can return while this write is still
            // stuck.
            ++started_;
            changed_.notify_all();
            // Waiting gives up the mutex, so the test thread can still call Release or Written
            // during a held write.
            changed_.wait(lock, [this] { return !held_; });
            // Recorded after the hold; a write that has begun but is held does not show up in
            // Written yet.
            writes_.push_back({path.string(), text, std::this_thread::get_id()});
            // The path "fails" makes a write report failure, though it is recorded like the
            // others.
            return path.string() != "fails";
        };
    }
    void Hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void Release() {
        std::lock_guard lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    // Blocks until `n` writes have begun (the last one may be held).
    void WaitForStarted(int n) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_ >= n; });
    }
    std::vector<std::pair<std::string, std::string>> Written() const {
        std::lock_guard lock(mutex_);
        std::vector<std::pair<std::string, std::string>> out;
        for (const Write& w : writes_) out.emplace_back(w.file, w.text);
        return out;
    }
    std::vector<Write> Writes() const {
        std::lock_guard lock(mutex_);
        return writes_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    int started_ = 0;
    std::vector<Write> writes_;
};

using Written = std::vector<std::pair<std::string, std::string>>;

TEST(SaveQueue, BurstsCostOneWritePerFileAndKeepTheOrderOfTheLatestTexts) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> submitted;  // the first one is held while writing
        Written expected;
        std::uint64_t replaced;
    };
    // A text already being written is not replaced, only waiting ones are. In the second case l1
    // and g2 wait; l2 replaces l1 and goes to the back, then g3 and l3 do the same to g2 and l2.
    // That makes 3 replacements and leaves g3, l3.
    const std::vector<Case> cases = {
        {"one file, many saves", {{"g", "1"}, {"g", "2"}, {"g", "3"}, {"g", "4"}}, {{"g", "1"}, {"g", "4"}}, 2},
        {"two files saved in pairs",
         {{"g", "1"}, {"l", "1"}, {"g", "2"}, {"l", "2"}, {"g", "3"}, {"l", "3"}},
         {{"g", "1"}, {"g", "3"}, {"l", "3"}},
         3},
        {"a newer text goes behind the other file",
         {{"g", "1"}, {"l", "1"}, {"g", "2"}, {"l", "2"}},
         {{"g", "1"}, {"g", "2"}, {"l", "2"}},
         1},
        {"different files are all written", {{"a", "1"}, {"b", "1"}, {"c", "1"}}, {{"a", "1"}, {"b", "1"}, {"c", "1"}}, 0},
    };
    for (const Case& c : cases) {
        HeldWriter writer;
        SaveQueue queue(writer.Function());
        writer.Hold();
        queue.Submit(c.submitted.front().first, c.submitted.front().second);
        // Makes sure the first text has left the waiting list. Otherwise the second "g" could
        // replace it and the first expected write would be missing.
        writer.WaitForStarted(1);
        // The frame goes on while the first write is stuck: handing texts over never waits for it.
        for (std::size_t i = 1; i < c.submitted.size(); ++i) queue.Submit(c.submitted[i].first, c.submitted[i].second);
        EXPECT_TRUE(writer.Written().empty()) << c.name;
        writer.Release();
        queue.Flush();
        EXPECT_EQ(writer.Written(), c.expected) << c.name;
        const SaveQueue::Counts counts = queue.counts();
        EXPECT_EQ(counts.submitted, c.submitted.size()) << c.name;
        EXPECT_EQ(counts.replaced, c.replaced) << c.name;
        // Submitted texts are either written or replaced: in the first case 4 submitted are 2
        // written and 2 replaced.
        EXPECT_EQ(counts.written, c.expected.size()) << c.name;
    }
}

TEST(SaveQueue, WritesOffTheCallingThread) {
    HeldWriter writer;
    SaveQueue queue(writer.Function());
    queue.Submit("g", "1");
    queue.Flush();
    ASSERT_EQ(writer.Writes().size(), 1u);
    // Flush waits for the write but must not carry it out on the thread that calls it.
    EXPECT_NE(writer.Writes()[0].thread, std::this_thread::get_id());
}

TEST(SaveQueue, WriteAndWaitReportsThatFilesOwnWrite) {
    HeldWriter writer;
    SaveQueue queue(writer.Function());
    EXPECT_TRUE(queue.WriteAndWait("g", "1"));
    // A failed write is not retried: it appears once in the list below and counts once as failed.
    EXPECT_FALSE(queue.WriteAndWait("fails", "1"));
    EXPECT_TRUE(queue.WriteAndWait("g", "2")) << "another file's failure is not this one's";
    EXPECT_EQ(writer.Written(), (Written{{"g", "1"}, {"fails", "1"}, {"g", "2"}}));
    EXPECT_EQ(queue.counts().failed, 1u);
}

TEST(SaveQueue, EndingWritesEverythingStillWaiting) {
    struct Case {
        const char* name;
        bool stopExplicitly;  // else the queue is destroyed
    };
    for (const Case c : {Case{"stop", true}, Case{"destroyed", false}}) {
        HeldWriter writer;
        {
            SaveQueue queue(writer.Function());
            writer.Hold();
            queue.Submit("g", "1");
            // With g1 already in progress, g2 has to wait as a separate text instead of replacing
            // it.
            writer.WaitForStarted(1);
            queue.Submit("l", "1");
            queue.Submit("g", "2");
            // Stop has to wait for the held write, so the release must come from another thread;
            // the calling one would block for ever.
            std::thread releaser([&writer] { writer.Release(); });
            if (c.stopExplicitly) queue.Stop();
            releaser.join();
            if (c.stopExplicitly) {
                // Afterwards a text is written before Submit returns, on the caller's thread.
                queue.Submit("g", "3");
                // Checked without a Flush, since the fourth write must already be done when Submit
                // returns.
                ASSERT_EQ(writer.Writes().size(), 4u) << c.name;
                EXPECT_EQ(writer.Writes().back().thread, std::this_thread::get_id()) << c.name;
            }
        }
        Written expected{{"g", "1"}, {"l", "1"}, {"g", "2"}};
        if (c.stopExplicitly) expected.emplace_back("g", "3");
        // Runs after the queue's scope has closed, so in the second case it is the destructor that
        // must have written l1 and g2.
        EXPECT_EQ(writer.Written(), expected) << c.name;
    }
}

}  // namespace
}  // namespace engine
