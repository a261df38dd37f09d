/*
 * Starts from three stars and takes some off for time and hints.
 */
#include "calendar/DailyPuzzleStars.h"

#include <algorithm>

std::int32_t DailyPuzzleStars::For(float secondsPlayed, std::int32_t hintsUsed, std::int32_t words) {
    // A word count below 1 is treated as 1, giving 20 s.
    const float par = kParSecondsPerWord * static_cast<float>(std::max(words, 1));
    std::int32_t stars = 3;
    if (secondsPlayed > par) --stars;
    // With five words par is 100 s, so 250 s without hints leaves one star.
    if (secondsPlayed > 2 * par) --stars;
    stars -= std::clamp(hintsUsed, 0, 2);
    return std::clamp(stars, 1, 3);
}
