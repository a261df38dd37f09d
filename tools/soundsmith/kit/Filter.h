#pragma once
// A state-variable filter whose cutoff may glide over the sound (for whooshes and soft tones).
#include "tools/soundsmith/kit/Signal.h"

namespace soundsmith {

enum class FilterKind { LowPass, HighPass, BandPass };

struct FilterSettings {
    FilterKind kind = FilterKind::LowPass;
    double fromHz = 1000.0;
    double toHz = 1000.0;  // the cutoff glides exponentially across the whole signal
    double q = 0.707;      // 0.707 is flat; higher rings at the cutoff
};

void ApplyFilter(Signal& signal, const FilterSettings& settings);
void LowPass(Signal& signal, double cutoffHz);
void HighPass(Signal& signal, double cutoffHz);

}  // namespace soundsmith
