#pragma once
// Loudness shapes applied over a sound.
#include "tools/soundsmith/kit/Signal.h"

namespace soundsmith {

// Attack, decay to the sustain level while held, release after holdSeconds.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    float sustain = 0.7f;
    double release = 0.1;

    float GainAt(double seconds, double holdSeconds) const;
};

void ApplyAdsr(Signal& signal, const Adsr& adsr, double holdSeconds);

// Percussive shape: a short linear rise, then exp(-t / decaySeconds); struck things sound like this.
void ApplyStrike(Signal& signal, double attackSeconds, double decaySeconds);

}  // namespace soundsmith
