#pragma once
// The standard Penner easing curves. Each maps progress t in [0, 1] to a
// fraction of the change; Back overshoots (its strength is the overshoot
// parameter), Elastic and Bounce oscillate. Evaluate(e, 0) is 0 and
// Evaluate(e, 1) is 1 for every curve.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The usual Back strength: a 10% overshoot.
inline constexpr float kDefaultOvershoot = 1.70158f;

// t is clamped to [0, 1]; overshoot is read by the Back curves only.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

// "OutBack", for logs and the scene dump.
const char* EaseName(Ease ease);

}  // namespace engine
