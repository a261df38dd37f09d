/*
 * Multiplies a finished signal by a gain curve, sample by sample and in place. ApplyAdsr asks
 * GainAt for the gain at each sample's time, and GainAt takes the attack, decay and sustain part
 * from HeldGain. ApplyStrike needs no hold time and computes its curve directly.
 */
#include "tools/soundsmith/kit/Envelope.h"

#include <algorithm>
#include <cmath>

namespace soundsmith {

namespace {
float HeldGain(const Adsr& adsr, double t) {
    if (t < adsr.attack) return static_cast<float>(t / adsr.attack);
    const double intoDecay = t - adsr.attack;
    if (intoDecay < adsr.decay) return static_cast<float>(1.0 - (1.0 - adsr.sustain) * (intoDecay / adsr.decay));
    return adsr.sustain;
}
}  // namespace

float Adsr::GainAt(double seconds, double holdSeconds) const {
    if (seconds < 0.0) return 0.0f;
    if (seconds < holdSeconds) return HeldGain(*this, seconds);
    const double intoRelease = seconds - holdSeconds;
    if (release <= 0.0 || intoRelease >= release) return 0.0f;
    // Release starts from the level reached at holdSeconds, even in mid-attack, so there is no
    // jump. With attack 0.018, decay 0.08, sustain 0.7, release 0.12 and hold 0.2, the gain at
    // 0.26 s is 0.7 * 0.5 = 0.35.
    return HeldGain(*this, holdSeconds) * static_cast<float>(1.0 - intoRelease / release);
}

void ApplyAdsr(Signal& signal, const Adsr& adsr, double holdSeconds) {
    for (std::size_t i = 0; i < signal.samples.size(); ++i)
        signal.samples[i] *= adsr.GainAt(static_cast<double>(i) / signal.sampleRate, holdSeconds);
}

void ApplyStrike(Signal& signal, double attackSeconds, double decaySeconds) {
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        const double t = static_cast<double>(i) / signal.sampleRate;
        const double rise = attackSeconds > 0.0 ? std::min(1.0, t / attackSeconds) : 1.0;
        const double fall = t > attackSeconds ? std::exp(-(t - attackSeconds) / decaySeconds) : 1.0;
        signal.samples[i] *= static_cast<float>(rise * fall);
    }
}

}  // namespace soundsmith
