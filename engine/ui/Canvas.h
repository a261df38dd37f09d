#pragma once
// The root of an interface. A canvas on a root object lays its subtree out in
// canvas units and maps them into the camera's world:
//   canvas size (units) = screen size (pixels) / scaleFactor,
//   the canvas rectangle is centred on the camera and exactly covers its view,
//   so one canvas unit is scaleFactor screen pixels and
//   world units per canvas unit = scaleFactor / Camera::pixelsPerUnit().
// With the scaler's 1080 x 1920 reference on a 1080 x 1920 screen a canvas unit
// is one pixel and a world unit 192 canvas units.
//
// Draw order: canvases by (overlay, sortingOrder), then in scene order;
// inside a canvas the hierarchy in pre-order (later siblings on top).
// An overlay canvas (the scene transition) draws above every other one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

enum class RenderMode { ScreenSpaceCamera, ScreenSpaceOverlay };

class Canvas final : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Canvas units per world unit for sprites; part of the screen-adaptation maths.
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    // Screen pixels per canvas unit (from the CanvasScaler; 1 without one).
    float scaleFactor() const;
    // The canvas's size in canvas units.
    Vec2 size() const;
    // The screen area the canvas covers, pixels (the whole screen).
    PixelRect pixelRect() const;
    bool isRootCanvas() const;

    // Places the canvas over the camera's view again (screen or scaler changed).
    void Refresh();

    // Enabled root canvases of the loaded scenes, in draw order.
    static std::vector<Canvas*> RootCanvases();

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override { Refresh(); }

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceCamera;
    int sortingOrder_ = 0;
    float referencePixelsPerUnit_ = 100;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public Component {
public:
    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; Changed(); }
    Vec2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 r) { reference_ = r; Changed(); }
    // 0 fits the reference width, 1 the reference height, between: a blend.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);
    float scaleFactor() const { return constantScale_; }  // for ConstantPixelSize
    void SetScaleFactor(float s) { constantScale_ = s > 0 ? s : 1; Changed(); }

    // Screen pixels per canvas unit for this screen.
    float ScaleFactorFor(Vec2 screen) const;
    // The blend itself, in logarithmic space so that 0.5 treats both sides alike.
    static float ScaleFactor(Vec2 screen, Vec2 reference, float match);

    void Describe(nlohmann::json& out) const override;

private:
    void Changed();
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 reference_{1080, 1920};
    float match_ = 0;
    float constantScale_ = 1;
};

// Fades and blocks a whole subtree: alpha multiplies down the tree.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    void Describe(nlohmann::json& out) const override;
};

// Clips the drawing and hit testing of its subtree to its own rectangle
// (on screen, axis-aligned). Scroll views put one on their viewport.
class RectMask final : public Component {};

}  // namespace engine
