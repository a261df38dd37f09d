#include "engine/platform/Display.h"

#include <optional>

namespace engine {
namespace {
struct DisplayState {
    int width = Display::kDefaultWidth;
    int height = Display::kDefaultHeight;
    float dpi = Display::kDefaultDpi;
    std::optional<Rect> safeArea;
};
DisplayState& State() {
    static DisplayState state;
    return state;
}
}  // namespace

int Display::width() { return State().width; }
int Display::height() { return State().height; }
float Display::dpi() { return State().dpi; }

Rect Display::safeArea() {
    const DisplayState& s = State();
    if (s.safeArea) return *s.safeArea;
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Display::SetSize(int width, int height, float dpi) {
    DisplayState& s = State();
    // A minimised window reports zero: keep one pixel so the maths never divides by zero.
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    if (s.width == width && s.height == height && s.dpi == dpi) return;
    s.width = width;
    s.height = height;
    s.dpi = dpi > 0 ? dpi : kDefaultDpi;
    changed().Raise();
}

void Display::SetSafeArea(Rect area) {
    State().safeArea = area;
    changed().Raise();
}

void Display::ClearSafeArea() {
    State().safeArea.reset();
    changed().Raise();
}

Event<>& Display::changed() {
    static Event<> event;
    return event;
}

void Display::Reset() {
    State() = DisplayState{};
    changed().Raise();
}

}  // namespace engine
