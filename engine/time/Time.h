#pragma once
// Frame time, advanced once per frame by the application loop.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();          // seconds of this frame, scaled
    static float unscaledDeltaTime();  // seconds of this frame, unscaled
    static double time();              // scaled seconds since start
    static double unscaledTime();
    static std::int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);

    // Called by the loop at the start of each frame.
    static void BeginFrame(float unscaledDelta);
    // Back to zero (tests).
    static void Reset();
};

// Float comparisons of accumulated frame times allow this much slack, so a
// wait of 0.5 s ends on frame 30 at 60 frames a second, not frame 31.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace engine
