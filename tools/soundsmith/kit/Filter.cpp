/*
 * Filters a signal in place with one loop over two state values, whose last step picks the low,
 * band or high output. LowPass and HighPass pass equal start and end cutoffs, so theirs stays
 * fixed. The state starts at zero on every call, so nothing carries over between signals.
 */
#include "tools/soundsmith/kit/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsmith {

void ApplyFilter(Signal& signal, const FilterSettings& settings) {
    // Trapezoidal (zero-delay feedback) SVF: stays stable while the cutoff moves.
    const double k = 1.0 / std::max(settings.q, 0.1);
    const double nyquistGuard = 0.45 * signal.sampleRate;
    const std::size_t n = signal.samples.size();
    double ic1 = 0.0;
    double ic2 = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double progress = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
        // Equal time steps multiply the cutoff by equal ratios, so a glide from 400 to 3000 Hz
        // passes about 1095 Hz halfway; both ends must be positive. The upper clamp, 19845 Hz at
        // 44.1 kHz, keeps tan below its pole at half the sample rate.
        const double hz = std::clamp(settings.fromHz * std::pow(settings.toHz / settings.fromHz, progress), 10.0,
                                     nyquistGuard);
        const double g = std::tan(std::numbers::pi * hz / signal.sampleRate);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v0 = signal.samples[i];
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        double out = v2;
        if (settings.kind == FilterKind::BandPass) out = v1;
        // v2 holds the lows and k * v1 the band, so taking both from the input leaves the highs.
        if (settings.kind == FilterKind::HighPass) out = v0 - k * v1 - v2;
        signal.samples[i] = static_cast<float>(out);
    }
}

void LowPass(Signal& signal, double cutoffHz) {
    ApplyFilter(signal, FilterSettings{FilterKind::LowPass, cutoffHz, cutoffHz, 0.707});
}

void HighPass(Signal& signal, double cutoffHz) {
    ApplyFilter(signal, FilterSettings{FilterKind::HighPass, cutoffHz, cutoffHz, 0.707});
}

}  // namespace soundsmith
