#pragma once
// The last step of every effect: exact length, no rumble or offset, click-free ends, set level.
#include "tools/soundsmith/kit/Signal.h"

namespace soundsmith {

// Peaks stay well below full scale so several effects can sound at once.
inline constexpr double kLoudestPeakDb = -6.0;

void FinishEffect(Signal& sound, double seconds, double peakDb);

}  // namespace soundsmith
