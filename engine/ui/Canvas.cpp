/*
 * Works out how many screen pixels one canvas unit takes and uses that to size and place root
 * canvases over the camera's view. A scaler change calls Refresh on the canvas beside it, which
 * reads the Display and the camera and rewrites the RectTransform; nested canvases return early
 * and keep their layout. Sizes are computed on demand, but a new screen size or camera position
 * reaches the transform only at the next Refresh. RootCanvases gathers the topmost canvases of the
 * loaded scenes and sorts them back to front.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Display.h"
#include "engine/ui/Camera.h"

namespace engine {

float CanvasScaler::ScaleFactor(Vec2 screen, Vec2 reference, float match) {
    // A size of zero or less falls back to 1, so the logarithms stay finite and size() has a
    // usable divisor.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // A 1080 x 2400 screen against 1080 x 1920 gives logs 0 and 0.32; match 0.5 blends them to
    // 0.16, a factor of about 1.118, the geometric mean of 1 and 1.25.
    return std::exp2(Lerp(logWidth, logHeight, std::clamp(match, 0.0f, 1.0f)));
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    return ScaleFactor(screen, reference_, match_);
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
    match_ = std::clamp(m, 0.0f, 1.0f);
    Changed();
}

void CanvasScaler::Changed() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->Refresh();
}

void CanvasScaler::Describe(nlohmann::json& out) const {
    out["match"] = match_;
    out["referenceResolution"] = {reference_.x, reference_.y};
}

void CanvasGroup::Describe(nlohmann::json& out) const {
    if (alpha != 1) out["alpha"] = alpha;
    if (!interactable) out["interactable"] = false;
    if (!blocksRaycasts) out["blocksRaycasts"] = false;
}

float Canvas::scaleFactor() const {
    const Vec2 screen{float(Display::width()), float(Display::height())};
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>()) return scaler->ScaleFactorFor(screen);
    return 1;
}

Vec2 Canvas::size() const {
    const float s = scaleFactor();
    return {Display::width() / s, Display::height() / s};
}

PixelRect Canvas::pixelRect() const { return {0, 0, float(Display::width()), float(Display::height())}; }

bool Canvas::isRootCanvas() const {
    // The walk starts at the parent, so the canvas does not count itself.
    for (const GameObject* o = gameObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    const Camera& camera = Camera::main();
    const Vec2 units = size();
    const float worldPerUnit = scaleFactor() / camera.pixelsPerUnit();
    RectTransform& t = transform();
    t.SetPivot({0.5f, 0.5f});
    t.SetLocalRotation(0);
    if (!gameObject().Parent()) {
        t.SetRootRect({-units.x * 0.5f, -units.y * 0.5f, units.x, units.y});
        t.Stretch();
        t.SetLocalScale({worldPerUnit, worldPerUnit, 1});
        t.SetPosition({camera.position().x, camera.position().y, 0});
    } else {
        // Under plain objects: undo their scale so the canvas still covers the view.
        const Vec2 parentScale = t.parentTransform()->lossyScale();
        t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        t.SetSizeDelta(units);
        // Dividing by the parent's scale cancels it: under a parent scaled by 2 the local scale is
        // halved. A zero scale is replaced by 1 to avoid the division by zero.
        t.SetLocalScale({worldPerUnit / (parentScale.x != 0 ? parentScale.x : 1),
                         worldPerUnit / (parentScale.y != 0 ? parentScale.y : 1), 1});
        t.SetPosition({camera.position().x, camera.position().y, 0});
    }
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    std::vector<const GameObject*> stack;
    SceneManager::Instance().ForEachRoot([&](GameObject& root) {
        // A canvas may sit below plain objects; find the topmost canvases.
        stack.assign(1, &root);
        while (!stack.empty()) {
            const GameObject* o = stack.back();
            stack.pop_back();
            // Skipping here drops the whole subtree, since its children are not pushed.
            if (!o->activeInHierarchy() || o->IsDestroyPending()) continue;
            if (Canvas* c = o->GetComponent<Canvas>()) {
                // A disabled canvas is left out but still ends the descent, so canvases nested in
                // it are not taken for roots.
                if (c->enabled()) out.push_back(c);
                continue;
            }
            // Pushed in reverse so that the first child is popped first; the stable sort then
            // keeps this scene order between equal canvases.
            for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(it->get());
        }
    });
    std::stable_sort(out.begin(), out.end(), [](const Canvas* l, const Canvas* r) {
        const bool lo = l->renderMode_ == RenderMode::ScreenSpaceOverlay, ro = r->renderMode_ == RenderMode::ScreenSpaceOverlay;
        // Overlay canvases go last, whatever their sortingOrder.
        if (lo != ro) return !lo;
        return l->sortingOrder_ < r->sortingOrder_;
    });
    return out;
}

void Canvas::Describe(nlohmann::json& out) const {
    out["scaleFactor"] = scaleFactor();
    if (renderMode_ == RenderMode::ScreenSpaceOverlay) out["overlay"] = true;
    if (sortingOrder_ != 0) out["sortingOrder"] = sortingOrder_;
}

}  // namespace engine
