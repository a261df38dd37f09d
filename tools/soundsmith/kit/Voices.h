#pragma once
// The instruments the recipes play: struck metal and glass, a soft electric piano, marimba,
// pad and bass, plus the pops, whooshes and clicks of the interface.
#include <cstdint>
#include <span>

#include "tools/soundsmith/kit/Signal.h"

namespace soundsmith {

// One sine of an additive voice: frequency ratio to the note, level, and how fast it dies.
struct Partial {
    double ratio;
    float level;
    double decaySeconds;
};

// Sum of struck partials; partials that would reach Nyquist are left out.
Signal Additive(double hz, std::span<const Partial> partials, double seconds, int sampleRate,
                double attackSeconds = 0.002);

Signal Bell(double hz, double ringSeconds, int sampleRate = kEffectRate);   // warm, inharmonic
Signal Coin(double hz, double ringSeconds, int sampleRate = kEffectRate);   // small bright metal
Signal Chime(double hz, double ringSeconds, int sampleRate = kEffectRate);  // glassy, near harmonic
// FM electric piano: a soft bark at the start that mellows; rings on for release after hold.
Signal EPiano(double hz, double holdSeconds, float velocity, int sampleRate);
Signal Marimba(double hz, float velocity, int sampleRate);
Signal Pad(double hz, double holdSeconds, int sampleRate);
Signal Bass(double hz, double holdSeconds, int sampleRate);

// A sine whose pitch glides fast (a bubble or pop), struck envelope.
Signal Pop(double fromHz, double toHz, double seconds, int sampleRate = kEffectRate);
// Band-passed noise whose centre glides, shaped as a swell.
Signal Whoosh(double fromHz, double toHz, double seconds, std::uint32_t seed, int sampleRate = kEffectRate);
// A tiny knock: a damped tone with a breath of noise at the front.
Signal Click(double hz, double seconds, std::uint32_t seed, int sampleRate = kEffectRate);

}  // namespace soundsmith
