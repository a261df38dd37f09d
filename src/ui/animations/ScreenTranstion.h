#pragma once
// The one way screens change scenes: a fade through a colour (see Transition).
#include <optional>
#include <string>

#include "engine/core/Math.h"

class ScreenTranstion {
public:
    ScreenTranstion() = delete;

    // Fades to `color` (opaque white when none is given) over half of
    // `duration`, loads the scene behind it and fades back over the other half.
    static void PerformTransition(const std::string& sceneToLoad, float duration,
                                  std::optional<engine::Color> color = std::nullopt);
};
