/*
 * Maps progress from 0 to 1 onto an eased value, with a closed formula for each curve and no
 * state. Evaluate pins both ends first and then picks the formula; the power and bounce families
 * share helpers. Each in-out curve passes through 0.5 at t = 0.5, which is where its halves meet.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InPower(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPower(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
float InOutPower(float t, int n) {
    const float p = static_cast<float>(n);
    return t < 0.5f ? std::pow(2.0f, p - 1) * std::pow(t, p) : 1 - std::pow(-2 * t + 2, p) / 2;
}

// Four parabolas that touch 1 where they meet. Since n1 equals d1 squared, the first reaches 1 at
// t = 1 / d1, about 0.364; the next three dip to 0.75, 0.9375 and 0.984375. Changing one constant
// alone opens a gap between the pieces.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
    if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

}  // namespace

// A NaN t fails the first comparison and gives 0. Only the Back curves use s, which sets how far
// they overshoot.
float Evaluate(Ease ease, float t, float s) {
    // Exact ends, whatever rounding the curves would give there.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // Near t = 0 this is still about 0.001, so the pinned end is what makes the curve start at
        // zero.
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // Leaves the 0 to 1 range on purpose: with s = 1, t = 0.25 gives 0.03125 - 0.0625 =
        // -0.03125.
        case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            const float c = s * 1.525f;
            const float u = 2 * t;
            return t < 0.5f ? (u * u * ((c + 1) * u - c)) / 2
                            : ((u - 2) * (u - 2) * ((c + 1) * (u - 2) + c) + 2) / 2;
        }
        case Ease::InElastic: {
            // The offset 10.75 puts the sine at -1 when t = 1, so the curve arrives at 1 there.
            constexpr float c4 = 2 * kPi / 3;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * c4);
        }
        case Ease::OutElastic: {
            constexpr float c4 = 2 * kPi / 3;
            return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * c4) + 1;
        }
        case Ease::InOutElastic: {
            constexpr float c5 = 2 * kPi / 4.5f;
            // At t = 0.5 the angle is -1.125 * c5, a quarter turn back, so wave is -1 and both
            // branches give 0.5.
            const float wave = std::sin((20 * t - 11.125f) * c5);
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * wave) / 2
                            : (std::pow(2.0f, -20 * t + 10) * wave) / 2 + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Two half-size bounces, the first mirrored: t = 0.25 gives (1 - OutBounce(0.5)) / 2 =
            // (1 - 0.765625) / 2, about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the listed curves, which then behaves as linear.
    return t;
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's numeric value, so the names must stay in the order of the enumerators.
    static constexpr const char* kNames[] = {
        "Linear",
        "InSine", "OutSine", "InOutSine",
        "InQuad", "OutQuad", "InOutQuad",
        "InCubic", "OutCubic", "InOutCubic",
        "InQuart", "OutQuart", "InOutQuart",
        "InQuint", "OutQuint", "InOutQuint",
        "InExpo", "OutExpo", "InOutExpo",
        "InCirc", "OutCirc", "InOutCirc",
        "InBack", "OutBack", "InOutBack",
        "InElastic", "OutElastic", "InOutElastic",
        "InBounce", "OutBounce", "InOutBounce",
    };
    // As unsigned, a negative value becomes a large one, so the single bound check below covers
    // both sides.
    const auto i = static_cast<unsigned>(ease);
    return i < std::size(kNames) ? kNames[i] : "Unknown";
}

}  // namespace engine
