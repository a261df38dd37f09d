#pragma once
// Desktops have no vibrator: a buzz becomes a short, gentle shake of the
// window content, asked of the window backend through engine::Haptics.
// A phone build drives the device vibrator instead.
#include "audio/Vibration.h"

class DesktopVibration final : public Vibration {
public:
    // Gentle: a small fraction of the strongest shake the backend gives.
    static constexpr float kShakeStrength = 0.2f;

    void Vibrate(int milliseconds) override;
};
