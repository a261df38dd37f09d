#pragma once
// How the home screen's buttons leave it and what they show when a mode is
// locked. A scene that is not part of this build (registered) is refused and
// logged instead of fading to nothing.
#include <optional>
#include <string>

#include "engine/core/Math.h"

class HomeNavigation {
public:
    HomeNavigation() = delete;

    // Fades (PerformTransition) to the scene; false, logged, when it is not registered.
    static bool GoTo(const std::string& scene, float seconds, std::optional<engine::Color> color = std::nullopt);

    // "PopupGenericSingleButton" (RigtoToLefet, 0.7 s) with the tag
    // "HomeCatInfo", the locked-mode title and this description.
    static void OpenLockedModePopup(const std::string& description);
};
