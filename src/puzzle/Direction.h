#pragma once
// The eight grid directions plus "no direction". Searches over directions walk
// the values in this order, so the lower value wins a tie.
#include <cstdint>

enum class Direction : std::int32_t {
    North = 0,  // row - 1
    NE = 1,     // row - 1, column + 1
    East = 2,   // column + 1
    SE = 3,     // row + 1, column + 1
    South = 4,  // row + 1
    SW = 5,     // row + 1, column - 1
    West = 6,   // column - 1
    NW = 7,     // row - 1, column - 1
    NUllPosition = 8,
};
