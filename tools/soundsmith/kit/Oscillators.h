#pragma once
// Basic tones and noise. Every generator starts at phase zero, so renders repeat exactly.
#include <cstdint>
#include <random>

#include "tools/soundsmith/kit/Signal.h"

namespace soundsmith {

enum class Waveform { Sine, Triangle, Square };

// A pitch that glides exponentially from fromHz to toHz over glideSeconds, then holds.
struct Pitch {
    double fromHz = 440.0;
    double toHz = 440.0;
    double glideSeconds = 0.0;

    static Pitch Fixed(double hz) { return Pitch{hz, hz, 0.0}; }
    double At(double seconds) const;
};

// Full-scale tone. Square is built from odd harmonics kept below Nyquist (and capped),
// which keeps it round instead of buzzy.
Signal Tone(Waveform waveform, Pitch pitch, double seconds, int sampleRate);

// White noise from a fixed seed. The raw generator bits are mapped by hand because the
// standard distributions may differ between library versions.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : engine_(seed) {}
    float Next();  // uniform in [-1, 1)

private:
    std::mt19937 engine_;
};

Signal Noise(double seconds, int sampleRate, std::uint32_t seed);

}  // namespace soundsmith
