/*
 * Turns a vibration request into a window shake of the same length and a fixed strength, ignores
 * durations of zero or less, and supplies the one shared instance that Platform returns.
 */
#include "audio/DesktopVibration.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Haptics.h"

void DesktopVibration::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    engine::Log::Debug("vibration: " + std::to_string(milliseconds) + " ms as a window shake");
    // The shake is asked for in seconds, so 50 ms becomes 0.05.
    engine::Haptics::RequestShake(static_cast<float>(milliseconds) / 1000.0f, kShakeStrength);
}

Vibration& Vibration::Platform() {
    // A phone build returns its device vibrator here.
    static DesktopVibration desktop;
    return desktop;
}
