/*
 * Checks a shake request and passes a usable one to the listeners as an event.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"

namespace engine {

Event<float, float> Haptics::shakeRequested;

void Haptics::RequestShake(float seconds, float strength) {
    if (!std::isfinite(seconds) || seconds <= 0.0f || std::isnan(strength)) {
        Log::Warning("haptics: shake of " + std::to_string(seconds) + " s at strength " + std::to_string(strength) +
                     " ignored");
        return;
    }
    // An infinite strength gets past the check above and is clamped here, positive infinity to 1.
    shakeRequested.Raise(seconds, std::clamp(strength, 0.0f, 1.0f));
}

}  // namespace engine
