/*
 * Forwards to Transition::LoadLevel and drops the Transition it returns, so callers get no handle
 * on the fade.
 */
#include "ui/animations/ScreenTranstion.h"

#include "ui/animations/Transition.h"

void ScreenTranstion::PerformTransition(const std::string& sceneToLoad, float duration,
                                        std::optional<engine::Color> color) {
    Transition::LoadLevel(sceneToLoad, duration, color.value_or(engine::Color::White()));
}
