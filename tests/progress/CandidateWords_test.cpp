// The usable words of a dictionary, filtered once per dictionary and length.
#include "progress/CandidateWords.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// A pool belongs to a pair of dictionary contents and longest length. The test follows one such
// pair through a repeat, a new length, an edited entry and a copy, reading filterings() after the
// first three to tell a kept pool from a rebuilt one.
TEST(CandidateWords, EachDictionaryAndLengthIsFilteredOnceUntilItsEntriesChange) {
    CandidateWords cache;
    std::vector<std::string> dictionary = {"cat", "Dog", "AB", "HORSES", "CAT", "ICE CREAM", "CITTÀ"};
    const auto first = cache.For(dictionary, 5);
    // At length 5, "cat" and "CAT" fold into one CAT, AB is too short, HORSES has six letters and
    // ICE CREAM has a space. CITTÀ stays: it is five letters, though six bytes in UTF-8.
    EXPECT_EQ(first->words, (std::vector<std::string>{"CAT", "DOG", "CITTÀ"}));
    EXPECT_EQ(first->letters, (std::vector<std::uint8_t>{3, 3, 5})) << "letters, not bytes";
    // This compares shared pointers, so it holds for the very same pool and not for an equal one
    // built again.
    EXPECT_EQ(cache.For(dictionary, 5), first) << "kept";
    EXPECT_EQ(cache.filterings(), 1);

    const auto longer = cache.For(dictionary, 6);
    // HORSES now fits, beside CAT, DOG and CITTÀ.
    EXPECT_EQ(longer->words.size(), 4u) << "another length is another pool";
    EXPECT_EQ(cache.filterings(), 2);

    // The same vector refilled in place, and a copy with the same entries.
    dictionary[1] = "EMU";
    const auto changed = cache.For(dictionary, 5);
    EXPECT_EQ(changed->words, (std::vector<std::string>{"CAT", "EMU", "CITTÀ"}));
    EXPECT_EQ(cache.filterings(), 3);
    const std::vector<std::string> copy = dictionary;
    // The copy lies at another address, so finding the same pool shows that entries are compared
    // and not the vector's identity.
    EXPECT_EQ(cache.For(copy, 5), changed);
    EXPECT_EQ(first->words[1], "DOG") << "a pool handed out stays as it was";
}

TEST(CandidateWords, OnlyTheMostRecentlyUsedAreKept) {
    CandidateWords cache;
    const std::vector<std::string> dictionary = {"CAT", "HORSE", "ELEPHANT"};
    // Fills the cache exactly to its limit, one pool for each length from 3 upwards.
    for (std::int32_t longest = 3; longest < 3 + static_cast<std::int32_t>(CandidateWords::kMostKept); ++longest)
        cache.For(dictionary, longest);
    cache.For(dictionary, 3);  // used again: now the newest
    cache.For(dictionary, 40);  // drops the oldest, length 4
    const long filtered = cache.filterings();
    cache.For(dictionary, 3);
    EXPECT_EQ(cache.filterings(), filtered);
    // Length 4 has to be filtered again because it was dropped, which shows that the repeated use
    // of length 3 saved that one.
    cache.For(dictionary, 4);
    EXPECT_EQ(cache.filterings(), filtered + 1);
}

TEST(CandidateWords, ThreadsAskingAtOnceShareOnePool) {
    CandidateWords cache;
    std::vector<std::string> dictionary;
    // Gives words of three to eight letters with many repeats, since the pattern comes round every
    // 78 entries.
    for (int i = 0; i < 2000; ++i) dictionary.push_back("W" + std::string(static_cast<std::size_t>(2 + i % 6), 'A' + i % 26));
    std::vector<std::shared_ptr<const CandidatePool>> pools(8);
    std::vector<std::thread> threads;
    // Each thread writes its own slot of a vector that is already full size, so the slots need no
    // lock. The index is captured by value because the loop goes on changing it.
    for (std::size_t t = 0; t < pools.size(); ++t)
        threads.emplace_back([&, t] { pools[t] = cache.For(dictionary, 6); });
    for (std::thread& thread : threads) thread.join();
    for (const auto& pool : pools) EXPECT_EQ(pool, pools.front());
    EXPECT_EQ(cache.filterings(), 1);
}

}  // namespace
