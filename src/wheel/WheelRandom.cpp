/*
 * Keeps one generator, made on demand, that both Shared and Seed work on.
 */
#include "wheel/WheelRandom.h"

#include <random>

namespace PelmorGames::PickerWheelUI {

namespace {
std::uint64_t EntropySeed() {
    std::random_device device;
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
}  // namespace

engine::Random& WheelRandom::Shared() {
    static engine::Random shared(EntropySeed());
    return shared;
}

void WheelRandom::Seed(std::uint64_t seed) { Shared().Seed(seed); }

}  // namespace PelmorGames::PickerWheelUI
