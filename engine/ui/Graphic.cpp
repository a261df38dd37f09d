/*
 * Does the geometry and colour arithmetic that graphics share when they are drawn or hit tested,
 * from the context's matrix, the rectangle and the stored colours.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

float GraphicContext::PixelScale() const {
    const Affine2D& m = screenFromLocal;
    // The determinant is the area factor: axes of 2 and 8 pixels per unit give 4. Its sign is
    // dropped because the y flip makes it negative.
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

Vec2 GraphicContext::PixelSize(Vec2 s) const {
    const Affine2D& m = screenFromLocal;
    // Axis lengths survive rotation: an x axis mapped to (3, 4) counts 5 pixels per unit.
    return {s.x * std::hypot(m.a, m.b), s.y * std::hypot(m.c, m.d)};
}

void GraphicContext::Corners(const Rect& r, Vec2 out[4]) const {
    out[0] = ToScreen({r.x, r.y + r.height});
    out[1] = ToScreen({r.x + r.width, r.y + r.height});
    out[2] = ToScreen({r.x + r.width, r.y});
    out[3] = ToScreen({r.x, r.y});
}

Color Graphic::DrawColor(const GraphicContext& context) const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * context.alpha};
}

Rect Graphic::RaycastRect() const {
    Rect r = transform().rect();
    r.x += raycastPadding_.left;
    r.y += raycastPadding_.bottom;
    // A left padding of -10 on a width of 100 moves the edge out by 10 and gives 110.
    r.width -= raycastPadding_.left + raycastPadding_.right;
    r.height -= raycastPadding_.bottom + raycastPadding_.top;
    return r;
}

void Graphic::Describe(nlohmann::json& out) const {
    out["color"] = {color_.r, color_.g, color_.b, color_.a};
    if (!raycastTarget_) out["raycastTarget"] = false;
    if (drawLayer_ != 0) out["drawLayer"] = drawLayer_;
}

}  // namespace engine
