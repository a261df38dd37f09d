#pragma once
// The look shared by the game's screens, on top of the popups' kit
// (PopupLook): the soft lavender backdrop, shadows that follow a panel when it
// is resized, white pills for counters and placement helpers. Sizes are
// canvas units of the 1080 x 1920 reference.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "scenes/popups/PopupLook.h"

namespace engine {
class GameObject;
class Scene;
class Texture2D;
}  // namespace engine

namespace scenelook {

// The backdrop's two ends, top and bottom, and the faint accent glows on it.
inline constexpr engine::Color kBackdropTop{0.90f, 0.88f, 0.99f, 1};
inline constexpr engine::Color kBackdropBottom{0.97f, 0.96f, 1.0f, 1};
inline constexpr engine::Color kMuted{0.50f, 0.48f, 0.64f, 1};
inline constexpr engine::Color kStar{1.0f, 0.74f, 0.20f, 1};

// A child hung from its parent's top edge, `inset` from the left and right
// edges, `top` below the parent's top and `height` tall.
engine::GameObject& TopBand(engine::GameObject& parent, const std::string& name, float top, float height, float inset);
// A child on its parent's bottom edge, `inset` from the left and right and
// `bottom` above the parent's bottom.
engine::GameObject& BottomBand(engine::GameObject& parent, const std::string& name, float bottom, float height,
                               float inset);
// A child pinned by one anchor point (also its pivot), from the popups' kit.
using popuplook::Pinned;

// Faint layers stretched under (and a little beyond) `frame`'s rectangle, so
// the shade keeps its shape when the frame is resized. Add them before the
// panel they belong to: later children draw on top.
void StretchedShadow(engine::GameObject& frame, float radius, float strength = 1);

// A vertical lavender gradient with two soft glows of the accent colour,
// small enough to build at once and smooth once stretched over the screen.
std::shared_ptr<const engine::Texture2D> Backdrop();

// A screen's interface root: "Canvas" scaled from the reference size, the
// backdrop "Background" behind everything over the whole screen, and
// "SafeArea", where the screen's own objects go.
struct ScreenCanvas {
    engine::GameObject& canvas;
    engine::GameObject& background;
    engine::GameObject& safeArea;
};
ScreenCanvas BuildScreenCanvas(engine::Scene& scene);

}  // namespace scenelook
