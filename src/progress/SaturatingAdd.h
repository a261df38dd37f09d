#pragma once
// Counters of the player record stop at the largest 32-bit value instead of
// wrapping round to a negative one.
#include <algorithm>
#include <cstdint>
#include <limits>

inline std::int32_t SaturatingAdd(std::int32_t value, std::int32_t amount) {
    const std::int64_t sum = std::int64_t{value} + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}
