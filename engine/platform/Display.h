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

// How the device is held. Values as the game's records know them.
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

// Distances from the screen's edges that the interface must keep clear, pixels.
struct SafeAreaInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SafeAreaInsets&) const = default;
};

class Display {
public:
    static int width();
    static int height();
    static float dpi();
    // Safe area in pixels measured from the lower-left corner; the whole screen by default.
    static Rect safeArea();

    // Sets the size (and density); the safe area follows unless set as a
    // fixed rectangle. Raises changed() once, safe area included.
    static void SetSize(int width, int height, float dpi = kDefaultDpi);
    // A fixed safe rectangle (a phone backend reports it as it is).
    static void SetSafeArea(Rect area);
    // Insets kept clear whatever the size: the desktop's simulated notch
    // stays in place when the window is resized.
    static void SetSafeAreaInsets(SafeAreaInsets insets);
    // Back to the whole screen.
    static void ClearSafeArea();

    // The orientation reported by the device; without one, portrait unless
    // the screen is wider than tall (a desktop window turned on its side).
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static void ClearOrientation();

    // A phone or tablet (orientation changes are real there); false on the desktop.
    static bool IsMobilePlatform();
    static void SetMobilePlatform(bool mobile);

    // Raised after any change of size, density or safe area.
    static Event<>& changed();

    // Back to 1080 x 1920 at the default density, whole-screen safe area,
    // orientation from the shape, platform as built (tests).
    static void Reset();

    static constexpr float kDefaultDpi = 440.0f;
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
};

// The game's code reads the screen under this name.
using Screen = Display;

}  // namespace engine
