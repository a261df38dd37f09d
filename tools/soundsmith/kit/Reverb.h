#pragma once
// A soft room (parallel damped combs into allpasses) and a plain echo.
#include "tools/soundsmith/kit/Signal.h"

namespace soundsmith {

struct ReverbSettings {
    float roomSize = 0.75f;  // comb feedback, 0..0.95: longer tail when higher
    float damping = 0.4f;    // how fast the highs die away in the tail
    float wet = 0.2f;        // level of the room added to the dry sound
};

// Adds the room and lengthens the sound by tailSeconds so the tail can ring out.
void AddReverb(Signal& signal, const ReverbSettings& settings, double tailSeconds);

// Repeats the sound every delaySeconds, each repeat `feedback` times the last; lengthens the
// sound by `repeats` delays (the final fade of the clip hides anything left).
void AddEcho(Signal& signal, double delaySeconds, float feedback, int repeats);

}  // namespace soundsmith
