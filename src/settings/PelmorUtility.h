#pragma once
// Small helpers shared by the screens: on/off flags in the preferences store,
// colours written as HTML colour strings, and the alpha and brightness of
// anything on screen that has a colour.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Component;
}

class PelmorUtility {
public:
    PelmorUtility() = delete;

    // Flags are stored as the integers 1 and 0; a flag is on only when it
    // reads exactly 1, so an absent key, 0 or any other number is off.
    static void SetPlayerPrefBool(std::string_view key, bool state);
    static bool GetPlayerPrefBool(std::string_view key);

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal digits in either
    // case) or a colour name such as "red" or "lightblue" (any case). Anything
    // else gives transparent black (0, 0, 0, 0).
    static engine::Color SetHexColor(std::string_view hexColor);

    // Colour operations on interface components. Any graphic (image, raw
    // image, label) has a colour; for another component (or none) they log
    // the message naming its type and change nothing.

    // Replaces the alpha, keeping red, green and blue.
    static void SetAlpha(engine::Component* component, float alpha);
    // The value (V) of the colour in hue-saturation-value; -1 without a colour.
    static float GetBrightness(const engine::Component* component);
    // Replaces the value (V), keeping hue and saturation; values above 1 give
    // channels above 1. The result is opaque.
    static void SetBrightness(engine::Component* component, float brightness);
};
