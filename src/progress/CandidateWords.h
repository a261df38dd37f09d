#pragma once
// The words a generated level may use from a dictionary: upper-cased entries
// of 3 to a longest length, all letters, each once, in dictionary order, with
// their lengths in letters. Filtering a dictionary of thousands of entries
// costs far more than placing a level's words, so each (dictionary, longest
// length) is filtered once and kept; a dictionary whose entries changed is
// filtered anew. Safe to call from any thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct CandidatePool {
    std::vector<std::string> words;
    std::vector<std::uint8_t> letters;  // each word's length in letters (not bytes)
};

class CandidateWords {
public:
    // The process's cache (the game's dictionaries, by language and length).
    static CandidateWords& Shared();

    // The usable words of `dictionary` no longer than `longest` letters.
    std::shared_ptr<const CandidatePool> For(const std::vector<std::string>& dictionary, std::int32_t longest);
    // Pools filtered so far (not found in the cache).
    long filterings() const;

    // Dictionaries and lengths kept; the oldest goes first.
    static constexpr std::size_t kMostKept = 8;

private:
    struct Entry {
        std::shared_ptr<const std::vector<std::string>> dictionary;
        std::int32_t longest = 0;
        std::shared_ptr<const CandidatePool> pool;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;  // most recently used last
    long filterings_ = 0;
};
