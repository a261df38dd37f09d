/*
 * Walks the canvases depth first and hands each enabled graphic to a visitor with the alpha, clip,
 * shrink and input flags gathered from its ancestors. An object's own graphics come before its
 * children, so the visiting order is back to front unless a layer group reorders it. The
 * world-to-pixel mapping here also supplies the mask rectangles.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawLayerGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Puts the camera position at the screen centre and flips y. With 100 pixels per unit, width 800
// and camera x 1, tx is 300, so world x 1 lands on 400.
Affine2D ScreenFromWorld() {
    const Camera& camera = Camera::main();
    const float ppu = camera.pixelsPerUnit();
    Affine2D m;
    m.a = ppu;
    m.d = -ppu;
    m.tx = Display::width() * 0.5f - camera.position().x * ppu;
    m.ty = Display::height() * 0.5f + camera.position().y * ppu;
    return m;
}

// The result is the bounding box of the four corners, so a rotated object gets a larger rectangle
// than its own.
PixelRect ScreenRectOf(const RectTransform& transform) {
    Vec2 corners[4];
    transform.GetWorldCorners(corners);
    const Affine2D toScreen = ScreenFromWorld();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2& c : corners) {
        const Vec2 s = toScreen.Apply(c);
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
using Visitor = std::function<void(Graphic&, const UiVisit&)>;

// A scale below this is drawn from a texture of its own size: the laid-out
// size would be a texture out of all proportion to the few pixels shown.
constexpr float kLeastShrink = 1.0f / 16;

// 0.5 and -0.5 both give 0.5; 1.5 gives 1, and so does 0.05, being below 1/16.
float Shrink(float scaled) {
    scaled = std::abs(scaled);
    return scaled >= kLeastShrink && scaled < 1 ? scaled : 1;
}

// State and scale are passed by value, so changes reach the descendants but not the siblings.
void Walk(GameObject& object, UiVisit state, const Visitor& visit, Vec2 scaled = {1, 1}) {
    if (!object.activeInHierarchy() || object.IsDestroyPending()) return;
    // A canvas's own scale is left out; below it scales multiply, so 0.5 inside 0.5 gives 0.25.
    if (!object.GetComponent<Canvas>()) {
        const Vec3 local = object.transform().localScale();
        scaled = {scaled.x * local.x, scaled.y * local.y};
        state.shrink = {Shrink(scaled.x), Shrink(scaled.y)};
    }
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        state.alpha *= group->alpha;
        // Flags can only be switched off on the way down: a nested group cannot restore what an
        // outer one forbids.
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        state.interactable = state.interactable && group->interactable;
    }
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->enabled()) visit(*g, state);
    // Applied after the object's own graphics, so a mask clips only its descendants; nested masks
    // intersect.
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        const PixelRect r = ScreenRectOf(object.transform());
        state.clip = state.clip ? state.clip->Intersect(r) : r;
    }
    if (const DrawLayerGroup* layered = DrawLayerGroup::On(object); layered && layered->enabled()) {
        // The subtree in tree order, then handed on layer by layer.
        std::vector<std::pair<Graphic*, UiVisit>> below;
        const Visitor collect = [&below](Graphic& g, const UiVisit& v) { below.emplace_back(&g, v); };
        for (const auto& child : object.Children()) Walk(*child, state, collect, scaled);
        // Stable, so equal layers keep tree order: A, B, C on layers 1, 0, 1 come out as B, A, C.
        // A nested layer group's output is sorted again by the outer one.
        std::stable_sort(below.begin(), below.end(),
                         [](const auto& l, const auto& r) { return l.first->drawLayer() < r.first->drawLayer(); });
        for (const auto& [g, v] : below) visit(*g, v);
        return;
    }
    for (const auto& child : object.Children()) Walk(*child, state, visit, scaled);
}
}  // namespace

void ForEachGraphic(const std::function<void(Graphic&, const UiVisit&)>& visit) {
    for (Canvas* canvas : Canvas::RootCanvases()) Walk(canvas->gameObject(), UiVisit{}, visit);
}

}  // namespace engine
