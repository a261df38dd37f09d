#pragma once
// The wheel's prizes are drawn from one generator for the whole run. Unless
// the run is seeded (--seed, tests), it starts from the system's entropy, so
// two launches do not hand out the same prizes in the same order.
#include <cstdint>

#include "engine/base/Random.h"

namespace PelmorGames::PickerWheelUI {

class WheelRandom {
public:
    WheelRandom() = delete;

    // Made, and seeded from entropy, on first use.
    static engine::Random& Shared();
    // Replays a run: the same seed gives the same prizes.
    static void Seed(std::uint64_t seed);
};

}  // namespace PelmorGames::PickerWheelUI
