#include "DifficultyCurve.h"

#include <array>

#include "arcade/ArcadeModeLevelGeneratorUitility.h"

namespace levelsmith {
namespace {

// Left to right and top to bottom first, then the diagonals that still read
// left to right, then straight words backwards, then everything.
constexpr std::array kEastSouth{kEast, kSouth};
constexpr std::array kOneDiagonal{kEast, kSouth, kSouthEast};
constexpr std::array kForwardDiagonals{kEast, kSouth, kSouthEast, kNorthEast};
constexpr std::array kStraightBackwards{kEast, kSouth, kSouthEast, kNorthEast, kWest, kNorth};
constexpr std::array kEverything{kEast, kSouth, kSouthEast, kNorthEast, kWest, kNorth, kSouthWest, kNorthWest};

// first, rows, columns, listed, hidden, partial, listed lengths, hidden length, directions
constexpr LevelShape kCurve[] = {
    {1, 6, 6, 4, 4, 0, 0, 0, 0, 3, 4, 4, kEastSouth},
    {5, 6, 6, 4, 4, 1, 1, 0, 0, 3, 5, 4, kEastSouth},
    {11, 7, 7, 5, 5, 1, 1, 0, 0, 3, 6, 5, kOneDiagonal},
    {20, 7, 8, 5, 5, 1, 2, 0, 1, 3, 6, 5, kForwardDiagonals},
    {30, 8, 8, 6, 6, 1, 2, 1, 1, 3, 7, 5, kForwardDiagonals},
    {42, 8, 9, 6, 7, 2, 2, 1, 1, 3, 7, 6, kStraightBackwards},
    {55, 9, 10, 7, 8, 2, 3, 1, 2, 3, 8, 6, kEverything},
    {75, 10, 10, 8, 8, 2, 3, 1, 2, 4, 9, 6, kEverything},
    {90, 10, 11, 8, 9, 2, 3, 1, 2, 4, 9, 6, kEverything},
};

}  // namespace

std::span<const LevelShape> Curve() { return kCurve; }

const LevelShape& ShapeForLevel(std::int32_t levelNumber) {
    const LevelShape* shape = &kCurve[0];
    for (const LevelShape& row : kCurve)
        if (levelNumber >= row.firstLevel) shape = &row;
    return *shape;
}

Direction PlacementLabel(const ScreenStep& step) {
    for (std::int32_t value = 0; value < 8; ++value) {
        const auto label = static_cast<Direction>(value);
        const auto placement = ArcadeModeLevelGeneratorUitility::PlacementStep(label);
        if (placement.row == step.row && placement.column == step.column) return label;
    }
    return Direction::NUllPosition;
}

}  // namespace levelsmith
