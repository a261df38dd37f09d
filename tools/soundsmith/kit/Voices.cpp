/*
 * Builds single notes and short effect sounds, each returned as a new signal that starts at its
 * own time zero. The struck sounds hand a table of partials to Additive, which gives each partial
 * its own decay. Voices with a hold time compute their waves directly from time and reserve the
 * release on top of holdSeconds. The remaining ones shape a tone or noise with filters and
 * envelopes. Levels are added as given, without normalising the result.
 */
#include "tools/soundsmith/kit/Voices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/soundsmith/kit/Envelope.h"
#include "tools/soundsmith/kit/Filter.h"
#include "tools/soundsmith/kit/Oscillators.h"

namespace soundsmith {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double TimeOf(std::size_t i, int sampleRate) { return static_cast<double>(i) / sampleRate; }

// Linear fall to zero over the release that follows the held part of a note.
double ReleaseGain(double t, double holdSeconds, double releaseSeconds) {
    if (t <= holdSeconds) return 1.0;
    // The clamp matters once t passes the end of the release, where the line would go negative and
    // flip the wave.
    return std::max(0.0, 1.0 - (t - holdSeconds) / releaseSeconds);
}
}  // namespace

Signal Additive(double hz, std::span<const Partial> partials, double seconds, int sampleRate, double attackSeconds) {
    Signal out = Silence(seconds, sampleRate);
    for (const Partial& p : partials) {
        const double partialHz = hz * p.ratio;
        // A partial near half the sample rate could fold back as a wrong pitch, so it is dropped
        // whole; very high notes have fewer partials.
        if (partialHz >= 0.45 * sampleRate) continue;
        Signal tone = Tone(Waveform::Sine, Pitch::Fixed(partialHz), seconds, sampleRate);
        // Each tone is struck before mixing because the envelope uses this partial's own decay.
        // The tables below let the higher partials die sooner, so a note starts bright and ends
        // nearly pure.
        ApplyStrike(tone, attackSeconds, p.decaySeconds);
        MixInto(out, tone, 0.0, p.level);
    }
    return out;
}

Signal Bell(double hz, double ringSeconds, int sampleRate) {
    const std::array<Partial, 5> partials{{{1.0, 1.0f, ringSeconds},
                                           {2.0, 0.45f, ringSeconds * 0.55},
                                           {2.76, 0.28f, ringSeconds * 0.35},
                                           {5.40, 0.10f, ringSeconds * 0.15},
                                           {8.93, 0.04f, ringSeconds * 0.08}}};
    // ringSeconds is a decay constant, not a length: after four of them the fundamental is down to
    // e^-4, about 2 %, and the sound is cut there.
    return Additive(hz, partials, ringSeconds * 4.0, sampleRate);
}

Signal Coin(double hz, double ringSeconds, int sampleRate) {
    // Ratios of a small metal disc: clearly inharmonic, which reads as "metal".
    const std::array<Partial, 4> partials{{{1.0, 1.0f, ringSeconds},
                                           {2.32, 0.4f, ringSeconds * 0.6},
                                           {4.25, 0.16f, ringSeconds * 0.3},
                                           {6.63, 0.08f, ringSeconds * 0.15}}};
    Signal out = Additive(hz, partials, ringSeconds * 4.0, sampleRate, 0.001);
    LowPass(out, 9000.0);
    return out;
}

// For C6, about 1046.5 Hz, the twin lies 4.2 Hz higher, so the two drift in and out of step about
// four times a second. At equal decay their levels make 1.0 in step and 0.5 when opposed.
Signal Chime(double hz, double ringSeconds, int sampleRate) {
    // A slightly detuned twin of the fundamental gives a slow shimmer.
    const std::array<Partial, 5> partials{{{1.0, 0.75f, ringSeconds},
                                           {1.004, 0.25f, ringSeconds},
                                           {2.0, 0.22f, ringSeconds * 0.5},
                                           {3.0, 0.08f, ringSeconds * 0.3},
                                           {4.2, 0.04f, ringSeconds * 0.15}}};
    return Additive(hz, partials, ringSeconds * 4.0, sampleRate);
}

Signal EPiano(double hz, double holdSeconds, float velocity, int sampleRate) {
    constexpr double kRelease = 0.35;
    Signal out = Silence(holdSeconds + kRelease, sampleRate);
    // At 44.1 kHz this holds for notes below 2835 Hz.
    const bool hasTine = 7.0 * hz < 0.45 * sampleRate;
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double t = TimeOf(i, sampleRate);
        // The modulation index falls fast: bright touch, round body.
        const double index = 0.15 + 1.1 * velocity * std::exp(-t / 0.35);
        // The phase is bent by a sine of the same frequency, which adds only whole-number
        // harmonics and keeps the note in tune. At velocity 0.6 the index falls from 0.81 towards
        // 0.15.
        const double body = std::sin(kTwoPi * hz * t + index * std::sin(kTwoPi * hz * t));
        // A faint high "tine" at the touch, left out where it would fold back below Nyquist.
        const double tine =
            hasTine ? 0.06 * velocity * std::exp(-t / 0.04) * std::sin(kTwoPi * 7.0 * hz * t) : 0.0;
        const double attack = std::min(1.0, t / 0.003);
        // The buffer is holdSeconds + kRelease long, so ReleaseGain nears zero just as it ends and
        // the note does not stop on a jump.
        const double amp = attack * std::exp(-t / 1.6) * ReleaseGain(t, holdSeconds, kRelease);
        out.samples[i] = static_cast<float>(velocity * amp * (body + tine));
    }
    return out;
}

Signal Marimba(double hz, float velocity, int sampleRate) {
    // C5, about 523 Hz, gives 120 / 523 = 0.23 s. Notes under 200 Hz stay at 0.6 and those above
    // about 667 Hz at 0.18.
    const double ring = std::clamp(120.0 / hz, 0.18, 0.6);  // low bars ring longer
    const std::array<Partial, 3> partials{{{1.0, 1.0f, ring}, {3.93, 0.22f, ring * 0.18}, {9.2, 0.05f, 0.015}}};
    Signal out = Additive(hz, partials, ring * 5.0, sampleRate, 0.0015);
    Scale(out, velocity);
    return out;
}

Signal Pad(double hz, double holdSeconds, int sampleRate) {
    constexpr double kRelease = 1.4;
    Signal out = Silence(holdSeconds + kRelease, sampleRate);
    constexpr std::array<double, 3> detune{0.997, 1.0, 1.0031};
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double t = TimeOf(i, sampleRate);
        double sum = 0.0;
        for (double d : detune) {
            sum += std::sin(kTwoPi * hz * d * t);
            sum += 0.18 * std::sin(kTwoPi * 2.0 * hz * d * t);
            sum += 0.05 * std::sin(kTwoPi * 3.0 * hz * d * t);
        }
        // Three voices of 1 + 0.18 + 0.05 add up to at most 3.69, so dividing by 3.7 keeps the sum
        // within full scale.
        out.samples[i] = static_cast<float>(sum / 3.7);
    }
    // A hold shorter than the 0.9 s attack cuts the swell off early: held for 0.5 s, the pad peaks
    // at 0.5 / 0.9, about 0.56, and is released from there.
    ApplyAdsr(out, Adsr{0.9, 0.6, 0.8f, kRelease}, holdSeconds);
    return out;
}

Signal Bass(double hz, double holdSeconds, int sampleRate) {
    constexpr double kRelease = 0.18;
    Signal out = Silence(holdSeconds + kRelease, sampleRate);
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double t = TimeOf(i, sampleRate);
        // Upper harmonics let the line be heard on small speakers too.
        const double v = std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * 2.0 * hz * t) +
                         0.1 * std::sin(kTwoPi * 3.0 * hz * t);
        // The levels 1 + 0.3 + 0.1 add up to 1.4, so the division keeps the wave within full
        // scale.
        out.samples[i] = static_cast<float>(v / 1.4);
    }
    ApplyAdsr(out, Adsr{0.012, 0.35, 0.55f, kRelease}, holdSeconds);
    return out;
}

Signal Pop(double fromHz, double toHz, double seconds, int sampleRate) {
    // The glide takes half the sound. In a 0.09 s pop it ends at 0.045 s, when the strike has
    // fallen to about 15 %, so the pitch moves during the loud part.
    Signal out = Tone(Waveform::Sine, Pitch{fromHz, toHz, seconds * 0.5}, seconds, sampleRate);
    ApplyStrike(out, 0.002, seconds * 0.25);
    return out;
}

Signal Whoosh(double fromHz, double toHz, double seconds, std::uint32_t seed, int sampleRate) {
    Signal out = Noise(seconds, sampleRate, seed);
    ApplyFilter(out, FilterSettings{FilterKind::BandPass, fromHz, toHz, 1.2});
    LowPass(out, 6000.0);
    // Swell up for the first 40 % and fall away for the rest.
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double x = static_cast<double>(i) / out.samples.size();
        // Both branches give 1 at x = 0.4, so they meet without a step; in a 0.3 s whoosh that
        // peak comes at 0.12 s. Squaring the curve flattens its start and end.
        const double shape = x < 0.4 ? std::sin(0.5 * std::numbers::pi * x / 0.4)
                                     : std::cos(0.5 * std::numbers::pi * (x - 0.4) / 0.6);
        out.samples[i] *= static_cast<float>(shape * shape);
    }
    return out;
}

Signal Click(double hz, double seconds, std::uint32_t seed, int sampleRate) {
    Signal out = Tone(Waveform::Triangle, Pitch::Fixed(hz), seconds, sampleRate);
    // A triangle wave has only odd harmonics, so its first overtone, at three times hz, already
    // lies above this cutoff and is softened.
    LowPass(out, hz * 2.5);
    ApplyStrike(out, 0.0008, seconds * 0.22);
    Signal breath = Noise(0.006, sampleRate, seed);
    ApplyFilter(breath, FilterSettings{FilterKind::BandPass, hz * 2.0, hz * 2.0, 0.9});
    ApplyStrike(breath, 0.0005, 0.0015);
    // Mixed in after both strikes so the noise keeps its own, separate decay. If seconds is under
    // 0.006, the mix lengthens the click to fit the noise.
    MixInto(out, breath, 0.0, 0.5f);
    return out;
}

}  // namespace soundsmith
