#include "tools/soundsmith/kit/Master.h"

#include <algorithm>

#include "tools/soundsmith/kit/Filter.h"

namespace soundsmith {

namespace {
constexpr double kRumbleHz = 40.0;      // below what a phone speaker plays; removes any offset
constexpr double kFadeInSeconds = 0.0015;
constexpr double kFadeOutSeconds = 0.03;
}  // namespace

void FinishEffect(Signal& sound, double seconds, double peakDb) {
    sound.samples.resize(ToSamples(seconds, sound.sampleRate), 0.0f);
    HighPass(sound, kRumbleHz);
    FadeIn(sound, kFadeInSeconds);
    FadeOut(sound, kFadeOutSeconds);
    NormalisePeak(sound, std::min(peakDb, kLoudestPeakDb));
}

}  // namespace soundsmith
