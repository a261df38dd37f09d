#pragma once
// The game's one source of randomness, seedable (--seed) so runs can be replayed.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5EEDu) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max] (both ends inclusive, as the game's tables expect).
    float Range(float min, float max);
    // Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    std::mt19937_64& Engine() { return engine_; }

    // The process-wide source used by game code.
    static Random& Shared();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
