#pragma once
// Requests for touch feedback. Whoever owns the output applies them: the
// window backend shakes the window content briefly, a phone backend would
// drive the device vibrator. Nobody listening means the request is dropped.
#include "engine/events/Event.h"

namespace engine {

class Haptics {
public:
    Haptics() = delete;

    // (seconds, strength): strength 0..1, 1 being the strongest shake the
    // backend is willing to give.
    static Event<float /*seconds*/, float /*strength*/> shakeRequested;

    // Raises shakeRequested. A duration that is not a positive number, or a
    // strength that is not a number, is logged and dropped; the strength is
    // clamped to 0..1.
    static void RequestShake(float seconds, float strength);
};

}  // namespace engine
