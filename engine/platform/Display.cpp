/*
 * Keeps one process-wide record of the screen's size, density, safe area and orientation, and
 * answers queries from it. Changes to these are written first and then announced through
 * changed(), so listeners already read the new values. The safe area is stored as a rule, not a
 * result: insets are applied to the current size at each query.
 */
#include "engine/platform/Display.h"

#include <algorithm>
#include <optional>
#include <variant>

namespace engine {
namespace {

// Only the starting value; SetMobilePlatform can replace it at run time.
constexpr bool kBuiltForMobile =
#if defined(__ANDROID__) || (defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
    true;
#else
    false;
#endif

struct DisplayState {
    int width = Display::kDefaultWidth;
    int height = Display::kDefaultHeight;
    float dpi = Display::kDefaultDpi;
    // Nothing: the whole screen.
    std::variant<std::monostate, Rect, SafeAreaInsets> safeArea;
    std::optional<ScreenOrientation> orientation;
    bool mobile = kBuiltForMobile;
};
DisplayState& State() {
    static DisplayState state;
    return state;
}

// Works from the lower-left corner: on 1080 x 1920, insets of top 100 and bottom 50 give {0, 50,
// 1080, 1770}.
Rect InsetScreen(const DisplayState& s, const SafeAreaInsets& in) {
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // Insets wider than a small window leave an empty area at the left/bottom edge, never a negative one.
    const float left = std::clamp(static_cast<float>(in.left), 0.0f, w);
    const float bottom = std::clamp(static_cast<float>(in.bottom), 0.0f, h);
    // A negative inset counts as zero. At width 100, left 80 and right 50 leave max(0, -30) = 0.
    const float width = std::max(0.0f, w - left - static_cast<float>(std::max(0, in.right)));
    const float height = std::max(0.0f, h - bottom - static_cast<float>(std::max(0, in.top)));
    return {left, bottom, width, height};
}
}  // namespace

int Display::width() { return State().width; }
int Display::height() { return State().height; }
float Display::dpi() { return State().dpi; }

Rect Display::safeArea() {
    const DisplayState& s = State();
    // Returned as it was set, even if the screen has changed size since.
    if (const Rect* fixed = std::get_if<Rect>(&s.safeArea)) return *fixed;
    if (const SafeAreaInsets* insets = std::get_if<SafeAreaInsets>(&s.safeArea)) return InsetScreen(s, *insets);
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Display::SetSize(int width, int height, float dpi) {
    DisplayState& s = State();
    // A minimised window reports zero: keep one pixel so the maths never divides by zero.
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    // The comparison is false for NaN too, so that also falls back to the default.
    dpi = dpi > 0 ? dpi : kDefaultDpi;
    // Compared after the corrections above, so repeated reports of a zero size raise nothing.
    if (s.width == width && s.height == height && s.dpi == dpi) return;
    s.width = width;
    s.height = height;
    s.dpi = dpi;
    changed().Raise();
}

void Display::SetSafeArea(Rect area) {
    // The variant holds one rule at a time, so this discards any insets set before.
    State().safeArea = area;
    changed().Raise();
}

void Display::SetSafeAreaInsets(SafeAreaInsets insets) {
    State().safeArea = insets;
    changed().Raise();
}

void Display::ClearSafeArea() {
    State().safeArea = std::monostate{};
    changed().Raise();
}

ScreenOrientation Display::orientation() {
    const DisplayState& s = State();
    if (s.orientation) return *s.orientation;
    // A square screen counts as portrait.
    return s.width > s.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Display::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
    changed().Raise();
}

void Display::ClearOrientation() {
    State().orientation.reset();
    changed().Raise();
}

bool Display::IsMobilePlatform() { return State().mobile; }
void Display::SetMobilePlatform(bool mobile) { State().mobile = mobile; }

Event<>& Display::changed() {
    static Event<> event;
    return event;
}

void Display::Reset() {
    // Listeners live in a separate static, so they stay subscribed and hear about the reset.
    State() = DisplayState{};
    changed().Raise();
}

}  // namespace engine
