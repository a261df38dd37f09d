/*
 * Provides the sample-level operations that sounds are built from: turning seconds into sample
 * counts, mixing, fading, measuring and setting the level. Times are converted through ToSamples,
 * so equal times land on equal sample positions. Mixing, scaling and fading work in place, while
 * Peak and Rms only read.
 */
#include "tools/soundsmith/kit/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsmith {

std::size_t ToSamples(double seconds, int sampleRate) {
    if (seconds <= 0.0) return 0;
    // Rounds to the nearest sample because a product such as 0.07 * 44100 may land just under
    // 3087, and truncating would then lose one.
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

Signal Silence(double seconds, int sampleRate) {
    return Signal{sampleRate, std::vector<float>(ToSamples(seconds, sampleRate), 0.0f)};
}

void MixInto(Signal& dst, const Signal& src, double atSeconds, float gain) {
    // Only the rate of dst is used, so src has to share it or it plays at the wrong speed and
    // pitch.
    const std::size_t start = ToSamples(atSeconds, dst.sampleRate);
    if (dst.samples.size() < start + src.samples.size()) dst.samples.resize(start + src.samples.size(), 0.0f);
    for (std::size_t i = 0; i < src.samples.size(); ++i) dst.samples[start + i] += gain * src.samples[i];
}

void MixWrapped(Signal& loop, const Signal& src, double atSeconds, float gain) {
    const std::size_t length = loop.samples.size();
    // An empty loop has no position to wrap to, and the modulo below would divide by zero.
    if (length == 0) return;
    const std::size_t start = ToSamples(atSeconds, loop.sampleRate) % length;
    for (std::size_t i = 0; i < src.samples.size(); ++i) loop.samples[(start + i) % length] += gain * src.samples[i];
}

void Scale(Signal& signal, float gain) {
    for (float& s : signal.samples) s *= gain;
}

namespace {
// 0 at x = 0 rising smoothly to 1 at x = 1.
float RaisedCosine(double x) { return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x)); }
}  // namespace

void FadeIn(Signal& signal, double seconds) {
    const std::size_t n = std::min(ToSamples(seconds, signal.sampleRate), signal.samples.size());
    // Dividing by n starts on gain 0 and leaves the last faded sample just under 1, where the
    // untouched sound takes over.
    for (std::size_t i = 0; i < n; ++i) signal.samples[i] *= RaisedCosine(static_cast<double>(i) / n);
}

void FadeOut(Signal& signal, double seconds) {
    const std::size_t size = signal.samples.size();
    const std::size_t n = std::min(ToSamples(seconds, signal.sampleRate), size);
    // The last sample lands exactly on zero.
    for (std::size_t i = 0; i < n; ++i)
        signal.samples[size - 1 - i] *= RaisedCosine(n > 1 ? static_cast<double>(i) / (n - 1) : 0.0);
}

float Peak(const Signal& signal) {
    float peak = 0.0f;
    for (float s : signal.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

double Rms(const Signal& signal) {
    if (signal.samples.empty()) return 0.0;
    double sum = 0.0;
    for (float s : signal.samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(signal.samples.size()));
}

// Zero has no logarithm, so silence reports -999 dB.
double ToDb(double amplitude) { return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -999.0; }
double FromDb(double db) { return std::pow(10.0, db / 20.0); }

void NormalisePeak(Signal& signal, double peakDb) {
    const float peak = Peak(signal);
    // Silence has no peak to divide by. Otherwise a peak of 0.25 sent to -6 dB is scaled by 0.501
    // / 0.25, about 2.
    if (peak <= 0.0f) return;
    Scale(signal, static_cast<float>(FromDb(peakDb) / peak));
}

}  // namespace soundsmith
