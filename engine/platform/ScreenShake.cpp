/*
 * Turns elapsed time into a swinging, fading offset; Start sets length and strength, and Advance
 * steps the time.
 */
#include "engine/platform/ScreenShake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void ScreenShake::Start(float seconds, float strength) {
    if (!std::isfinite(seconds) || seconds <= 0 || !std::isfinite(strength)) return;
    duration_ = std::min(seconds, kMaxSeconds);
    strength_ = std::clamp(strength, 0.0f, 1.0f);
    elapsed_ = 0;
}

Vec2 ScreenShake::Advance(float dt) {
    if (!Active()) return {0, 0};
    elapsed_ += std::max(0.0f, dt);
    // This step may have ended the shake. Past the end, left would be negative and its square
    // would grow again.
    if (!Active()) return {0, 0};
    const float left = 1.0f - elapsed_ / duration_;
    // Squaring fades quickly: halfway, at full strength, 6 * 0.25 = 1.5 pixels.
    const float amplitude = kMaxOffsetPixels * strength_ * left * left;
    const float phase = 2.0f * std::numbers::pi_v<float> * kFrequency * elapsed_;
    // Two unrelated swings, so the picture trembles rather than slides on one line.
    return {std::round(amplitude * std::sin(phase)), std::round(amplitude * 0.6f * std::sin(phase * 1.37f + 1.0f))};
}

}  // namespace engine
