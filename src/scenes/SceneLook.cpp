#include "scenes/SceneLook.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/popups/PopupLook.h"
#include "ui/screen/CanvasAdjuster.h"
#include "ui/screen/CanvasHelper.h"
#include "ui/screen/PortraitColumn.h"

namespace scenelook {
namespace {

engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A glow: full at its centre, fading smoothly to nothing at its radius.
float Glow(float x, float y, float cx, float cy, float radius) {
    const float d = std::hypot(x - cx, y - cy) / radius;
    const float t = std::clamp(1.0f - d, 0.0f, 1.0f);
    // Smoothstep, level at both ends so no edge shows: half a radius out gives 0.5, three quarters
    // about 0.16.
    return t * t * (3 - 2 * t);
}

}  // namespace

engine::GameObject& TopBand(engine::GameObject& parent, const std::string& name, float top, float height, float inset) {
    engine::GameObject& o = parent.AddChild(name);
    engine::RectTransform& t = o.transform();
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0.5f, 1});
    t.SetAnchoredPosition({0, -top});
    // The width is relative to the stretched anchors: an inset of 40 in a 1080 parent leaves 1000.
    t.SetSizeDelta({-2 * inset, height});
    return o;
}

engine::GameObject& BottomBand(engine::GameObject& parent, const std::string& name, float bottom, float height,
                               float inset) {
    engine::GameObject& o = parent.AddChild(name);
    engine::RectTransform& t = o.transform();
    t.SetAnchors({0, 0}, {1, 0});
    t.SetPivot({0.5f, 0});
    t.SetAnchoredPosition({0, bottom});
    t.SetSizeDelta({-2 * inset, height});
    return o;
}

void StretchedShadow(engine::GameObject& frame, float radius, float strength) {
    constexpr int kLayers = 5;
    // Widest first, since later children draw on top.
    for (int i = kLayers; i >= 1; --i) {
        // Wider and lower layer by layer, so the shade gathers under the panel.
        const float spread = 4.0f * static_cast<float>(i);
        const float drop = 4.0f + 2.5f * static_cast<float>(i);
        engine::GameObject& layer = frame.AddChild("Shadow" + std::to_string(i));
        engine::RectTransform& t = layer.transform();
        t.SetAnchors({0, 0}, {1, 1});
        // Layer 5 reaches 36.5 below the frame and 3.5 above it; layer 1 reaches 10.5 below and
        // starts 2.5 under the top edge.
        t.SetOffsetMin({-spread, -spread - drop});
        t.SetOffsetMax({spread, spread - drop});
        // Adding the spread to the radius keeps each layer's corners concentric with the frame's.
        popuplook::Rounded(layer, popuplook::kShadow.WithAlpha(0.025f * strength), radius + spread);
    }
}

std::shared_ptr<const engine::Texture2D> Backdrop() {
    static const std::shared_ptr<const engine::Texture2D> texture = [] {
        // A quarter of the reference size: smooth even where the stretch is not filtered.
        constexpr int kWidth = 270, kHeight = 480;
        auto t = std::make_shared<engine::Texture2D>(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                engine::Color c = Mix(kBackdropTop, kBackdropBottom, py / static_cast<float>(kHeight));
                // A glow behind the top-left corner and one low on the right.
                const float glow = 0.35f * Glow(px, py, 24, 30, 210) + 0.25f * Glow(px, py, 258, 384, 180);
                // The glows' centres are about 424 apart and their radii total 390, so they never
                // overlap and the blend stays within 0.35.
                c = Mix(c, {0.80f, 0.76f, 0.98f, 1}, glow);
                t->SetPixel(x, y, c);
            }
        return t;
    }();
    return texture;
}

ScreenCanvas BuildScreenCanvas(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0);
    // Phones fit the reference width, tablets its height.
    canvas.AddComponent<CanvasAdjuster>();

    // Behind everything and over the whole screen, notch included.
    engine::GameObject& background = canvas.AddChild("Background");
    background.transform().Stretch();
    auto& backdrop = background.AddComponent<engine::RawImage>();
    backdrop.SetTexture(Backdrop());
    backdrop.SetRaycastTarget(false);
    backdrop.SetCropToFill(true);  // a portrait picture, whatever the window's shape

    engine::GameObject& safeArea = canvas.AddChild("SafeArea");
    safeArea.transform().Stretch();
    // A window on its side shows the portrait layout as a centred column.
    safeArea.AddComponent<PortraitColumn>();
    // Added once "SafeArea" exists: the helper finds it when it wakes.
    canvas.AddComponent<CanvasHelper>();
    return {canvas, background, safeArea};
}

}  // namespace scenelook
