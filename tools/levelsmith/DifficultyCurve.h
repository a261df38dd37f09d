#pragma once
// How a classic level grows with its number: table size, word counts, word
// lengths and the directions words may run in. The table in docs/levels.md
// mirrors kCurve.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "puzzle/Direction.h"

namespace levelsmith {

// A direction as the player reads it: (row, column) step per letter.
struct ScreenStep {
    std::int32_t row;
    std::int32_t column;
    std::string_view name;
};

inline constexpr ScreenStep kEast{0, 1, "E"}, kSouth{1, 0, "S"}, kSouthEast{1, 1, "SE"}, kNorthEast{-1, 1, "NE"},
    kWest{0, -1, "W"}, kNorth{-1, 0, "N"}, kSouthWest{1, -1, "SW"}, kNorthWest{-1, -1, "NW"};

struct LevelShape {
    std::int32_t firstLevel;  // the shape holds from this level until the next row's
    std::int32_t rows;
    std::int32_t columns;
    std::int32_t listedMin, listedMax;
    std::int32_t hiddenMin, hiddenMax;
    std::int32_t partialMin, partialMax;  // listed words shown as first letter and stars
    std::int32_t minLength, maxLength;    // listed words
    std::int32_t hiddenMaxLength;
    std::span<const ScreenStep> directions;
};

// The rows of the curve, by first level.
std::span<const LevelShape> Curve();
// The shape of a level (numbers below 1 get the first).
const LevelShape& ShapeForLevel(std::int32_t levelNumber);
// The generator's label of a screen step (see ArcadeModeLevelGeneratorUitility::PlacementStep).
Direction PlacementLabel(const ScreenStep& step);

}  // namespace levelsmith
