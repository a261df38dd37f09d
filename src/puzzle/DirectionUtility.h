#pragma once
#include "puzzle/Direction.h"

namespace engine {
class Random;
}

class DirectionUtility {
public:
    DirectionUtility() = delete;

    // North<->South, NE<->SW, East<->West, SE<->NW; NUllPosition and anything
    // above NW give NUllPosition.
    static Direction GetOppositeDirection(Direction dir);

    // True for the odd values NE, SE, SW, NW. A value outside 0..8 is a caller
    // bug: it is logged as an error ("invalid enum value", argument "direction")
    // and answered with false, so a bar is drawn straight instead of the game
    // stopping.
    static bool IsDiagonal(Direction direction);

    // One of the nine values 0..8, uniformly, from the shared random source.
    // NUllPosition never fits a word, so the arcade generator simply draws again.
    static Direction GetRandomDirection();
    // The same draw from a given source, so a seeded generator can be replayed.
    static Direction GetRandomDirection(engine::Random& random);
};
