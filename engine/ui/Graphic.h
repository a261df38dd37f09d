#pragma once
// Base of everything the interface draws: a colour, whether hit tests see it,
// and the triangles it adds to the frame's draw list.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/render/DrawList.h"

namespace engine {

// What a graphic needs to add itself to the frame.
struct GraphicContext {
    DrawList& list;
    Affine2D screenFromLocal;  // the object's local units to screen pixels
    float alpha = 1;           // product of the CanvasGroup alphas above
    std::optional<PixelRect> clip;
    // How far the transforms' own scales (a pop-in, a pulse) shrink the graphic
    // below its laid-out size on each axis: from 1 (not at all) towards 0. A
    // grown or mirrored axis counts as 1.
    Vec2 shrink{1, 1};

    Vec2 ToScreen(Vec2 local) const { return screenFromLocal.Apply(local); }
    // Screen pixels per local unit (geometric mean of the two axes).
    float PixelScale() const;
    // Pixel size of a local extent along the local axes.
    Vec2 PixelSize(Vec2 localSize) const;
    // The pixel size to rasterise a picture of `pixelSize` at: its laid-out
    // size while it is shrunk, so a shrinking or growing picture is drawn
    // scaled from one texture instead of a new texture (and, for text, a new
    // font size) every frame of the animation.
    Vec2 RasterSize(Vec2 pixelSize) const { return {pixelSize.x / shrink.x, pixelSize.y / shrink.y}; }
    // Screen corners of a local rectangle: top-left, top-right, bottom-right, bottom-left.
    void Corners(const Rect& local, Vec2 out[4]) const;
};

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // Insets of the hit area from the rectangle (left, bottom, right, top, local
    // units); negative values reach beyond it, e.g. over the gaps of a grid.
    void SetRaycastPadding(float left, float bottom, float right, float top) { raycastPadding_ = {left, bottom, right, top}; }
    // The rectangle hit tests use.
    Rect RaycastRect() const;
    // Where it draws inside a DrawLayerGroup (lower first); no effect outside one.
    int drawLayer() const { return drawLayer_; }
    void SetDrawLayer(int layer) { drawLayer_ = layer; }
    // A multiplier set by buttons and toggles for their pressed/disabled looks.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    // Adds this graphic's triangles.
    virtual void Populate(GraphicContext& context) const = 0;
    // A finer hit test inside the rectangle (local units); the whole rectangle by default.
    virtual bool RaycastLocationValid(Vec2 /*local*/) const { return true; }

    void Describe(nlohmann::json& out) const override;

protected:
    // Colour as drawn: colour x tint, alpha x the groups above.
    Color DrawColor(const GraphicContext& context) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    int drawLayer_ = 0;
    struct Padding {
        float left = 0, bottom = 0, right = 0, top = 0;
    } raycastPadding_;
};

}  // namespace engine
