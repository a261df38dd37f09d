/*
 * Generates tones and noise as new signals of a given length. Tone walks the samples, asks
 * Pitch::At for the current frequency, turns the running phase into a sine, triangle or square
 * value, then advances the phase. Noise fills its samples from a NoiseSource seeded by the caller.
 */
#include "tools/soundsmith/kit/Oscillators.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsmith {

namespace {
constexpr int kMaxSquareHarmonic = 15;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double SquareSample(double phase, double hz, int sampleRate) {
    // Odd harmonics 1, 3, 5 ... at 1/k, the Fourier series of a square wave.
    double sum = 0.0;
    // Stopping below 0.45 of the sample rate keeps harmonics from folding back: at 44.1 kHz a 3000
    // Hz tone keeps 1, 3 and 5, since 7 would be 21000 Hz.
    for (int k = 1; k <= kMaxSquareHarmonic && k * hz < 0.45 * sampleRate; k += 2)
        sum += std::sin(k * phase) / k;
    return sum * 4.0 / std::numbers::pi;
}

double TriangleSample(double phase) {
    const double x = phase / kTwoPi;  // 0..1
    return x < 0.25 ? 4.0 * x : (x < 0.75 ? 2.0 - 4.0 * x : 4.0 * x - 4.0);
}
}  // namespace

double Pitch::At(double seconds) const {
    // The glide works on a ratio, so a frequency of zero or less skips it and gives toHz.
    if (glideSeconds <= 0.0 || seconds >= glideSeconds || fromHz <= 0.0 || toHz <= 0.0) return toHz;
    return fromHz * std::pow(toHz / fromHz, seconds / glideSeconds);
}

Signal Tone(Waveform waveform, Pitch pitch, double seconds, int sampleRate) {
    Signal out = Silence(seconds, sampleRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double hz = pitch.At(static_cast<double>(i) / sampleRate);
        double value = 0.0;
        switch (waveform) {
        case Waveform::Sine: value = std::sin(phase); break;
        case Waveform::Triangle: value = TriangleSample(phase); break;
        case Waveform::Square: value = SquareSample(phase, hz, sampleRate); break;
        }
        out.samples[i] = static_cast<float>(value);
        // Adding up phase steps, rather than multiplying hz by time, keeps the wave continuous
        // while the pitch glides. The wrap keeps the phase within the single cycle that
        // TriangleSample expects.
        phase = std::fmod(phase + kTwoPi * hz / sampleRate, kTwoPi);
    }
    return out;
}

float NoiseSource::Next() {
    // Top 24 bits give an exact float grid in [0, 1).
    const double unit = static_cast<double>(engine_() >> 8) / 16777216.0;
    return static_cast<float>(2.0 * unit - 1.0);
}

Signal Noise(double seconds, int sampleRate, std::uint32_t seed) {
    Signal out = Silence(seconds, sampleRate);
    NoiseSource source(seed);
    for (float& s : out.samples) s = source.Next();
    return out;
}

}  // namespace soundsmith
