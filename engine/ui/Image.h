#pragma once
// A coloured picture: plain, one of the built-in smooth shapes, or one of our
// SVG sprites; drawn whole (simple) or partly (filled, horizontally,
// vertically or radially through 360 degrees).
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite {
    enum class Kind { None, RoundedRect, Circle, Star, Svg };
    Kind kind = Kind::None;
    float radius = 0;   // rounded rectangles: corner radius in canvas units
    std::string path;   // SVG: resource path or registered name

    static Sprite RoundedRect(float radius) { return {Kind::RoundedRect, radius, {}}; }
    static Sprite Circle() { return {Kind::Circle, 0, {}}; }
    static Sprite Star() { return {Kind::Star, 0, {}}; }
    static Sprite FromFile(std::string resourcePath) { return {Kind::Svg, 0, std::move(resourcePath)}; }
    bool empty() const { return kind == Kind::None; }
    std::string Describe() const;
    bool operator==(const Sprite&) const = default;
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial: Bottom 0, Right 1, Top 2, Left 3.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1, RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

class Image : public Graphic {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite s) { sprite_ = std::move(s); }
    ImageType type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = static_cast<int>(origin); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    // SVG sprites keep their proportions inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    void Populate(GraphicContext& context) const override;
    void Describe(nlohmann::json& out) const override;

private:
    Rect DrawRect() const;
    Sprite sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

// A picture made by code (Texture2D), or plain colour without one.
class RawImage : public Graphic {
public:
    const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture2D> t) { texture_ = std::move(t); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }
    // Keeps the picture's proportions and fills the rectangle, cropping evenly
    // what does not fit (a portrait background behind a window on its side)
    // instead of stretching it.
    bool cropToFill() const { return cropToFill_; }
    void SetCropToFill(bool v) { cropToFill_ = v; }
    // The part of the texture drawn: uvRect, narrowed when cropping to fill.
    Rect VisibleUvRect() const;
    void Populate(GraphicContext& context) const override;
    void Describe(nlohmann::json& out) const override;

private:
    std::shared_ptr<const Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
    bool cropToFill_ = false;
};

}  // namespace engine
