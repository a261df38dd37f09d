#pragma once
// A short, gentle shake of the whole picture: the frame is offset by a few
// pixels that swing back and forth and die away over the requested time.
// The desktop window uses it to show haptic feedback it cannot give.
#include "engine/core/Math.h"

namespace engine {

class ScreenShake {
public:
    // Starts a shake, replacing any under way; strength 0..1. A duration
    // that is not a positive number is ignored.
    void Start(float seconds, float strength);
    // Moves the shake on by `dt` seconds and returns the frame's offset in
    // whole pixels; zero once it has died away.
    Vec2 Advance(float dt);
    // A shake is still under way (frames should keep coming).
    bool Active() const { return elapsed_ < duration_; }

    // The largest offset, at strength 1, at the very start.
    static constexpr float kMaxOffsetPixels = 6.0f;
    // Longer requests are cut to this: a shake is a nudge, not an earthquake.
    static constexpr float kMaxSeconds = 1.5f;
    // Swings per second.
    static constexpr float kFrequency = 18.0f;

private:
    float duration_ = 0;
    float elapsed_ = 0;
    float strength_ = 0;
};

}  // namespace engine
