#pragma once
// How a word of a level is shown in the word list.
#include <cstdint>

enum class WordStatus : std::int32_t {
    Hidden = 0,           // a bonus word: in the table, not in the list
    Visibile = 1,         // listed in full
    PartiallyHidden = 2,  // listed as its first letter and one "*" per further letter
};

// True for the three stored values; anything else came from a damaged record.
constexpr bool IsKnownWordStatus(std::int64_t value) { return value >= 0 && value <= 2; }
