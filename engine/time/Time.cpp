/*
 * Holds one frame clock that BeginFrame moves and the getters read, so code within a frame works
 * with the same times. A new scale takes effect on them at the next BeginFrame.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct FrameClock {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double time = 0, unscaledTime = 0;
    std::int64_t frame = 0;
} g_clock;
}  // namespace

float Time::deltaTime() { return g_clock.delta; }
float Time::unscaledDeltaTime() { return g_clock.unscaledDelta; }
double Time::time() { return g_clock.time; }
double Time::unscaledTime() { return g_clock.unscaledTime; }
std::int64_t Time::frameCount() { return g_clock.frame; }
float Time::timeScale() { return g_clock.scale; }
void Time::SetTimeScale(float scale) { g_clock.scale = std::max(0.0f, scale); }

// At a scale of 0.5, a step of 0.02 s adds 0.02 to unscaledTime and 0.01 to time. A negative step
// adds nothing but still counts a frame.
void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::max(0.0f, unscaledDelta);
    g_clock.unscaledDelta = unscaledDelta;
    g_clock.delta = unscaledDelta * g_clock.scale;
    g_clock.unscaledTime += unscaledDelta;
    g_clock.time += g_clock.delta;
    ++g_clock.frame;
}

void Time::Reset() { g_clock = FrameClock{}; }

}  // namespace engine
