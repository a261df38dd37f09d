/*
 * Works on the numeric order of the directions, which run clockwise from North = 0 in steps of 45
 * degrees. Changing the enum's values would break the diagonal test and the random draw.
 */
#include "puzzle/DirectionUtility.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

// Opposites lie four steps apart, as NE = 1 and SW = 5 do.
Direction DirectionUtility::GetOppositeDirection(Direction dir) {
    switch (dir) {
        case Direction::North: return Direction::South;
        case Direction::NE: return Direction::SW;
        case Direction::East: return Direction::West;
        case Direction::SE: return Direction::NW;
        case Direction::South: return Direction::North;
        case Direction::SW: return Direction::NE;
        case Direction::West: return Direction::East;
        case Direction::NW: return Direction::SE;
        default: return Direction::NUllPosition;
    }
}

bool DirectionUtility::IsDiagonal(Direction direction) {
    const auto value = static_cast<std::int32_t>(direction);
    // Out-of-range values are stopped first; otherwise 9 would count as diagonal.
    if (value < 0 || value > static_cast<std::int32_t>(Direction::NUllPosition)) {
        engine::Log::Error("DirectionUtility.IsDiagonal: invalid enum value " + std::to_string(value) +
                           " (argument \"direction\")");
        return false;
    }
    return direction != Direction::NUllPosition && value % 2 == 1;
}

Direction DirectionUtility::GetRandomDirection() { return GetRandomDirection(engine::Random::Shared()); }

Direction DirectionUtility::GetRandomDirection(engine::Random& random) {
    // The upper bound is exclusive, so 8, NUllPosition, can still be drawn.
    return static_cast<Direction>(random.Range(0, 9));
}
