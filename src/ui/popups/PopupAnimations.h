#pragma once
// How a popup comes in: sliding from beyond one edge of the screen, growing
// from nothing, or at once. The tweens are kept alive when they finish,
// because closing plays them backwards.
#include <cstdint>

#include "engine/tween/Tween.h"

class Popup;

enum class Animation : std::int32_t {
    LeftToRight = 0,
    RigtoToLefet = 1,
    BottomUp = 2,
    UpToBottom = 3,
    PushIn = 4,
    None = 5,
};

class PopupAnimations {
public:
    PopupAnimations() = delete;

    // The overshoot of the slides' out-back ease.
    static constexpr float kSlideOvershoot = 0.5f;

    // Puts the popup at the animation's start and tweens it to where it is now.
    // None (and any unknown value) starts nothing and returns an inactive tween.
    static engine::Tween ExecuteAnimation(Popup& popup, Animation animation, float animationDuration);
};
