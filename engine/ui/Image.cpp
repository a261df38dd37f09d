/*
 * Turns the interface's pictures into textured quads, slices and fans in the frame's draw list.
 * Image takes its rectangle from DrawRect, and its Populate then chooses by fill and sprite kind:
 * a complete rounded rectangle goes out as nine slices, or as one upright picture when turned,
 * other complete sprites as a single quad, and a partial fill as a cut quad or a radial fan.
 * Sprite texture keys are built from pixel sizes, so the same sprite at another size asks for
 * another texture. RawImage draws a given bitmap instead, cropping it through its uv rectangle.
 * Local y runs up while texture v runs down, which is why v is flipped throughout.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/SvgLibrary.h"

namespace engine {
namespace {
constexpr int kMaxTexture = 4096;

// Rounds to whole pixels and keeps the result within 1..kMaxTexture, so a sliver of 0.3 pixels
// still gets a one-pixel texture.
int PixelExtent(float v) { return std::clamp(static_cast<int>(std::lround(v)), 1, kMaxTexture); }

// The texture of a whole sprite drawn at this pixel size.
TextureKey WholeTexture(const Sprite& sprite, Vec2 px, float radiusPx) {
    // Kind::None leaves the key at its default, the same one AddRoundedRect passes for a plain
    // coloured quad.
    TextureKey key;
    const int w = PixelExtent(px.x), h = PixelExtent(px.y);
    switch (sprite.kind) {
        case Sprite::Kind::None: break;
        case Sprite::Kind::RoundedRect:
            key.kind = TextureKind::RoundedRect, key.a = w, key.b = h;
            // The radius stops at half the short side: a 40 x 25 picture allows at most 12.
            key.c = std::clamp(static_cast<int>(std::lround(radiusPx)), 0, std::min(w, h) / 2);
            break;
        case Sprite::Kind::Circle: key.kind = TextureKind::Circle, key.a = w, key.b = h; break;
        case Sprite::Kind::Star: key.kind = TextureKind::Star, key.a = w, key.b = h; break;
        case Sprite::Kind::Svg: key.kind = TextureKind::Svg, key.a = w, key.b = h, key.name = sprite.path; break;
    }
    return key;
}

// Anything but upright and unmirrored (the screen's y runs down, so d < 0):
// the nine slices are copied upright only in that case.
bool IsTurned(const Affine2D& m) {
    const float scale = std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d);
    // The tolerance grows with the matrix, so rounding noise in b and c counts as upright at small
    // and large scales alike.
    const float tolerance = 1e-5f * scale;
    return !(std::abs(m.b) <= tolerance && std::abs(m.c) <= tolerance && m.a > 0 && m.d < 0);
}

int Eighths(float pixels) { return static_cast<int>(std::lround(pixels * 8.0f)); }

// A turned rounded rectangle as one upright picture of the box around it, on
// whole pixels: the renderer only copies it, so the software renderer's
// triangle path (hard, unfiltered edges, and slices whose clear texels show
// at the corners) is never used for it.
void AddTurnedRoundedRect(GraphicContext& ctx, const Rect& r, float radius, Color color) {
    Vec2 c[4];  // top-left, top-right, bottom-right, bottom-left on screen
    ctx.Corners(r, c);
    const Vec2 across = c[1] - c[0], down = c[3] - c[0];
    const float w = across.Length(), h = down.Length();
    if (w <= 0 || h <= 0) return;
    // The radius is scaled by the mean of both axes and capped at half the short side, beyond
    // which opposite corners would overlap.
    const float radiusPx = std::clamp(radius * ctx.PixelScale(), 0.0f, std::min(w, h) * 0.5f);
    // The turn of the local x axis on screen (clockwise, y down); a mirrored
    // axis pair draws the same symmetric shape.
    float degrees = std::atan2(across.y, across.x) * 180.0f / std::numbers::pi_v<float>;
    // The shape looks the same after half a turn, so angles fold into 0..180: -90 becomes 270 and
    // then 90. Adding 360 first keeps fmod's argument positive.
    degrees = std::fmod(degrees + 360.0f, 180.0f);
    const float turn = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosT = std::abs(std::cos(turn)), sinT = std::abs(std::sin(turn));
    const Vec2 centre = (c[0] + c[2]) * 0.5f;
    // Half extents of the upright box around the turned shape. For 100 x 40 pixels at 30 degrees,
    // ex is 43.3 + 10 = 53.3 and ey is 25 + 17.3 = 42.3.
    const float ex = cosT * w * 0.5f + sinT * h * 0.5f, ey = sinT * w * 0.5f + cosT * h * 0.5f;
    // One spare pixel on each side leaves room for the soft edge, and floor and ceil put the box
    // on whole pixels so that it can be copied without resampling.
    const float x0 = std::floor(centre.x - ex - 1), y0 = std::floor(centre.y - ey - 1);
    const float x1 = std::ceil(centre.x + ex + 1), y1 = std::ceil(centre.y + ey + 1);
    if (x1 - x0 > kMaxTexture || y1 - y0 > kMaxTexture) return;

    TextureKey key;
    key.kind = TextureKind::TurnedRoundedRect;
    key.a = static_cast<int>(x1 - x0), key.b = static_cast<int>(y1 - y0);
    // The centre is stored relative to the box, so its fraction of a pixel survives the snapping
    // while whole-pixel moves keep the same key. Sizes go in eighths of a pixel and the angle in
    // hundredths of a degree; the modulo turns a rounded-up 18000 back into 0, the same shape.
    key.turned = {Eighths(w), Eighths(h), Eighths(radiusPx), Eighths(centre.x - x0), Eighths(centre.y - y0),
                  static_cast<int>(std::lround(degrees * 100.0f)) % 18000};
    const Vec2 box[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    ctx.list.AddQuad(key, ctx.clip, box, color);
}

// Nine slices of a rounded square: corners keep their pixel radius at any size.
void AddRoundedRect(GraphicContext& ctx, const Rect& r, float radius, Color color) {
    if (IsTurned(ctx.screenFromLocal)) return AddTurnedRoundedRect(ctx, r, radius, color);
    const Vec2 unitPx = ctx.PixelSize({1, 1});
    // With a short side of 25 pixels the limit is 12.5; rounding alone would give R = 13, and the
    // floor below brings it back to 12.
    const float maxRadiusPx = std::min(r.width * unitPx.x, r.height * unitPx.y) * 0.5f;
    // Rounded to whole pixels but never past half the short side, or the
    // slices would overlap and a see-through shape would show a seam.
    const int R = std::min(static_cast<int>(std::lround(std::min(radius * std::min(unitPx.x, unitPx.y), maxRadiusPx))),
                           static_cast<int>(std::floor(maxRadiusPx)));
    // Without a whole pixel of radius there are no corners to slice, so a plain quad is enough.
    if (R < 1) {
        Vec2 corners[4];
        ctx.Corners(r, corners);
        ctx.list.AddQuad({}, ctx.clip, corners, color);
        return;
    }
    TextureKey key;
    key.kind = TextureKind::RoundedCorners;
    key.a = R;
    // The corner texture is R texels, two middle texels, then R again. For R = 12 that is 26
    // across, with cuts at 12/26 and 14/26; the middle is what stretches.
    const float n = 2.0f * R + 2.0f;
    // Back to local units per axis, so the corners measure R pixels both ways even when the axes
    // scale differently.
    const float rx = R / unitPx.x, ry = R / unitPx.y;
    const float xs[4] = {r.x, r.x + rx, r.x + r.width - rx, r.x + r.width};
    const float ys[4] = {r.y, r.y + ry, r.y + r.height - ry, r.y + r.height};
    const float us[4] = {0, R / n, (R + 2) / n, 1};
    // Row 0 of ys is the bottom edge, which is v = 1 in the picture.
    const float vs[4] = {1, (R + 2) / n, R / n, 0};
    Vertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) v[j * 4 + i] = {ctx.ToScreen({xs[i], ys[j]}), color, {us[i], vs[j]}};
    // Nine cells of two triangles each: 9 x 6 = 54 indices.
    int idx[54];
    int k = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Screen order (top-left, top-right, bottom-right, bottom-left) so
            // the renderer copies the slices as upright rectangles.
            const int bottomLeft = j * 4 + i, bottomRight = bottomLeft + 1;
            const int topLeft = bottomLeft + 4, topRight = topLeft + 1;
            for (int q : {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft}) idx[k++] = q;
        }
    ctx.list.Add(key, ctx.clip, v, 16, idx, 54);
}

// The part of the rectangle inside a wedge from the centre, as a fan.
void AddRadial(GraphicContext& ctx, const TextureKey& key, const Rect& r, Color color, float amount, int origin,
               bool clockwise) {
    constexpr float kPi = std::numbers::pi_v<float>;
    static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    // Angles are in local space with y up, so a positive sweep runs counterclockwise.
    const float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
    const Vec2 c = r.Center();
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    auto boundary = [&](float angle) {
        const float dx = std::cos(angle), dy = std::sin(angle);
        // The ray leaves the rectangle at whichever side it meets first, hence the smaller
        // distance. A ray parallel to a pair of sides gets a huge distance for that pair instead
        // of a division by nearly zero.
        const float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f, std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f);
        return Vec2{c.x + dx * t, c.y + dy * t};
    };
    // Corners inside the wedge keep the outline exact.
    std::vector<float> angles{0};
    const float cornerAngles[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)};
    for (float a : cornerAngles) {
        float rel = (a - start) * (clockwise ? -1.0f : 1.0f);
        // Measures the corner's angle from the start in the direction of the sweep, wrapped into
        // 0..2 pi. In a square, a quarter clockwise from the bottom starts at -90 degrees; the
        // bottom-left corner at -135 gives 45, which is below 90 and is kept.
        rel = std::fmod(std::fmod(rel, 2 * kPi) + 2 * kPi, 2 * kPi);
        if (rel > 0 && rel < std::abs(sweep)) angles.push_back(rel);
    }
    angles.push_back(std::abs(sweep));
    // The fan joins neighbouring points, so they must follow the outline in order; the corners
    // were added in a fixed order unrelated to the start.
    std::sort(angles.begin(), angles.end());
    std::vector<Vertex> v;
    auto vertexAt = [&](Vec2 p) {
        return Vertex{ctx.ToScreen(p), color, {(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height}};
    };
    v.push_back(vertexAt(c));
    for (float rel : angles) v.push_back(vertexAt(boundary(start + rel * (clockwise ? -1.0f : 1.0f))));
    std::vector<int> idx;
    // Vertex 0 is the centre, shared by every triangle. The quarter fill above has three outline
    // points and so two triangles.
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    ctx.list.Add(key, ctx.clip, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}
}  // namespace

std::string Sprite::Describe() const {
    switch (kind) {
        case Kind::None: return "";
        case Kind::RoundedRect: return "RoundedRect";
        case Kind::Circle: return "Circle";
        case Kind::Star: return "Star";
        case Kind::Svg: return path;
    }
    return "";
}

// NaN would pass through clamp unchanged, so anything not finite becomes 0, infinity included.
void Image::SetFillAmount(float f) { fillAmount_ = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f; }

Rect Image::DrawRect() const {
    Rect r = transform().rect();
    if (preserveAspect_ && sprite_.kind == Sprite::Kind::Svg) {
        if (auto natural = Svg::NaturalSize(sprite_.path); natural && natural->x > 0 && natural->y > 0 && r.height > 0) {
            const float aspect = natural->x / natural->y;
            // Shrinks the side that is too long and centres the rest: a square picture in a 200 x
            // 100 rectangle becomes 100 wide, moved right by 50.
            if (r.width / r.height > aspect) {
                const float w = r.height * aspect;
                r.x += (r.width - w) * 0.5f, r.width = w;
            } else {
                const float h = r.width / aspect;
                r.y += (r.height - h) * 0.5f, r.height = h;
            }
        }
    }
    return r;
}

void Image::Populate(GraphicContext& ctx) const {
    const Rect r = DrawRect();
    const Color color = DrawColor(ctx);
    if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
    const bool filled = type_ == ImageType::Filled;
    if (filled && fillAmount_ <= 0) return;
    // A shrunk picture is its laid-out size's texture scaled down.
    const Vec2 px = ctx.RasterSize(ctx.PixelSize(r.Size()));
    // Goes through RasterSize like px, so the corner radius keeps its proportion to the texture
    // during a pop-in.
    const Vec2 unitPx = ctx.RasterSize(ctx.PixelSize({1, 1}));
    const float radiusPx = sprite_.radius * std::min(unitPx.x, unitPx.y);

    // A fill that has reached 1 draws exactly like an unfilled image, nine slices included.
    if (!filled || fillAmount_ >= 1) {
        if (sprite_.kind == Sprite::Kind::RoundedRect) return AddRoundedRect(ctx, r, sprite_.radius, color);
        Vec2 corners[4];
        ctx.Corners(r, corners);
        ctx.list.AddQuad(WholeTexture(sprite_, px, radiusPx), ctx.clip, corners, color);
        return;
    }
    // The key describes the whole picture even though part of it shows, so changing the fill
    // amount cuts the same texture rather than squeezing it or asking for another.
    const TextureKey key = WholeTexture(sprite_, px, radiusPx);
    if (fillMethod_ == FillMethod::Radial360) return AddRadial(ctx, key, r, color, fillAmount_, fillOrigin_, fillClockwise_);
    Rect part = r;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    if (fillMethod_ == FillMethod::Horizontal) {
        part.width = r.width * fillAmount_;
        // Rectangle and uv are cut by the same share. At 0.25 from the right, part starts at 75%
        // of the width and u runs from 0.75 to 1.
        if (fillOrigin_ == 1) part.x = r.x + r.width - part.width, uvMin.x = 1 - fillAmount_;
        else uvMax.x = fillAmount_;
    } else {
        part.height = r.height * fillAmount_;
        // Origin 1 fills from the top, where v is 0, so v runs from 0 to the amount; otherwise the
        // bottom strip from 1 - amount to 1 is used.
        if (fillOrigin_ == 1) part.y = r.y + r.height - part.height, uvMax.y = fillAmount_;
        else uvMin.y = 1 - fillAmount_;
    }
    Vec2 corners[4];
    ctx.Corners(part, corners);
    ctx.list.AddQuad(key, ctx.clip, corners, color, uvMin, uvMax);
}

void Image::Describe(nlohmann::json& out) const {
    Graphic::Describe(out);
    if (!sprite_.empty()) out["sprite"] = sprite_.Describe();
    if (type_ == ImageType::Filled) out["fillAmount"] = fillAmount_;
}

Rect RawImage::VisibleUvRect() const {
    Rect uv = uvRect_;
    const Rect r = transform().rect();
    if (!cropToFill_ || !texture_ || texture_->width() <= 0 || texture_->height() <= 0 || r.width <= 0 ||
        r.height <= 0 || uv.width <= 0 || uv.height <= 0)
        return uv;
    // Aspect in texels of the part uvRect selects, to compare with the rectangle's own. A 200 x
    // 100 texture in a square gives 2 against 1, so the uv width halves to 0.5 and x moves to
    // 0.25.
    const float shown = (uv.width * static_cast<float>(texture_->width())) / (uv.height * static_cast<float>(texture_->height()));
    const float wanted = r.width / r.height;
    if (shown > wanted) {
        const float w = uv.width * wanted / shown;
        uv.x += (uv.width - w) * 0.5f, uv.width = w;
    } else {
        const float h = uv.height * shown / wanted;
        uv.y += (uv.height - h) * 0.5f, uv.height = h;
    }
    return uv;
}

void RawImage::Populate(GraphicContext& ctx) const {
    const Rect r = transform().rect();
    const Color color = DrawColor(ctx);
    if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
    TextureKey key;
    // Without a texture the default key stays, and the quad is drawn in the plain colour.
    if (texture_) key.kind = TextureKind::Bitmap, key.bitmap = texture_;
    Vec2 corners[4];
    ctx.Corners(r, corners);
    const Rect uv = VisibleUvRect();
    // The uv rectangle is measured from the bottom, so v is flipped: y = 0 with height 0.25
    // becomes v from 0.75 to 1.
    ctx.list.AddQuad(key, ctx.clip, corners, color, {uv.x, 1 - uv.y - uv.height}, {uv.x + uv.width, 1 - uv.y});
}

void RawImage::Describe(nlohmann::json& out) const {
    Graphic::Describe(out);
    if (texture_) out["texture"] = {texture_->width(), texture_->height()};
}

}  // namespace engine
