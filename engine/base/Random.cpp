/*
 * Draws integers and floats from one seeded 64-bit engine; an empty range returns min without a
 * draw, leaving the sequence where it was.
 */
#include "engine/base/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(engine_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // 24 bits of mantissa make both ends reachable.
    const std::uint64_t bits = engine_() >> 40;
    const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace engine
