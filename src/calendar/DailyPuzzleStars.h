#pragma once
// The calendar stars a daily puzzle earns, 1 to 3: three for a puzzle
// finished within its par time without a letter hint; one less for going
// over par and one less again for over twice par; one less for each hint
// used, at most two; never fewer than one. Par is 20 s per word.
#include <cstdint>

namespace DailyPuzzleStars {

inline constexpr float kParSecondsPerWord = 20.0f;

std::int32_t For(float secondsPlayed, std::int32_t hintsUsed, std::int32_t words);

}  // namespace DailyPuzzleStars
