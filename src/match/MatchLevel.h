#pragma once
// The match's table: 10 rows, 11 columns and 8 listed words of 3 to 8
// letters from the current language's word list, generated into the level
// record with no stars.
#include <cstdint>

class GameplayData;

namespace MatchLevel {

inline constexpr std::int32_t kRows = 10;
inline constexpr std::int32_t kColumns = 11;
inline constexpr std::int32_t kWords = 8;
inline constexpr std::int32_t kLongestWord = 8;
inline constexpr std::int32_t kShortestWord = 3;
inline constexpr const char* kLevelName = "Random Level";

// False (logged) when the word list gives no word to place; the record is
// then left as it was.
bool Generate(GameplayData& level);

}  // namespace MatchLevel
