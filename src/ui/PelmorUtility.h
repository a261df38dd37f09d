#pragma once
// Small helpers shared by the screens: on/off flags in the preferences store
// and colours written as HTML colour strings.
#include <string_view>

#include "engine/core/Math.h"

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

    // The colour operations on interface components (SetAlpha, GetBrightness,
    // SetBrightness) join here together with the interface components.
};
