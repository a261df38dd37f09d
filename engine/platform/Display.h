#pragma once
// The screen the game draws on: size in pixels, density and the safe area
// (the part not covered by notches or rounded corners). The window backend
// keeps it current; headless runs set it directly.
//
// Pixels run from the top-left corner, y down, except the safe area, which
// is a Rect (lower-left corner, y up) like the anchors it is turned into.
#include "engine/core/RectTransform.h"
#include "engine/events/Event.h"

namespace engine {

class Display {
public:
    static int width();
    static int height();
    static float dpi();
    // Safe area in pixels measured from the lower-left corner; the whole screen by default.
    static Rect safeArea();

    // Sets the size (and density); the safe area follows unless set explicitly.
    static void SetSize(int width, int height, float dpi = kDefaultDpi);
    static void SetSafeArea(Rect area);
    static void ClearSafeArea();

    // Raised after any change of size, density or safe area.
    static Event<>& changed();

    // Back to 1080 x 1920 at the default density (tests).
    static void Reset();

    static constexpr float kDefaultDpi = 440.0f;
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
};

// The game's code reads the screen under this name.
using Screen = Display;

}  // namespace engine
