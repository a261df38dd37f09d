#pragma once
// One frame of the interface as the renderer sees it: batches of textured
// triangles in screen pixels (y down). The interface builds it the same way
// headless and windowed; a renderer only turns it into pixels.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Pixel rectangle from the top-left corner, y down.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    PixelRect Intersect(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

enum class TextureKind : std::uint8_t {
    None,            // plain colour
    RoundedCorners,  // a rounded square of 2r+2 pixels, drawn as nine slices (a = r)
    RoundedRect,     // a whole rounded rectangle (a x b pixels, corner radius c)
    Circle,          // an ellipse filling a x b pixels
    Star,            // a five-pointed star filling a x b pixels
    Svg,             // our SVG `name` rasterised at a x b pixels
    Text,            // a run of `text` in `font` at `a` pixels (bold when flag)
    Emoji,           // one colour-emoji run at the font's own bitmap size
    Bitmap,          // a Texture2D
    TurnedRoundedRect,  // a rounded rectangle turned on screen, drawn upright in an a x b pixel box (see TurnedShape)
};

// A rounded rectangle turned on screen, in 1/8 pixels and 1/100 degrees so
// equal pictures share a texture. Rasterised upright into the box that holds
// it, so the renderer copies it without rotating textures: edges stay smooth
// and nothing outside the outline is touched, whichever renderer draws it.
struct TurnedShape {
    int width8 = 0, height8 = 0, radius8 = 0;  // the shape's own size and corner radius
    int centreX8 = 0, centreY8 = 0;            // its centre from the box's top-left corner
    int degrees100 = 0;                        // its turn on screen, clockwise (y down), 0 .. 35999
    bool operator==(const TurnedShape&) const = default;
};

// What a batch samples. Everything the renderer needs to make (and cache) the texture.
struct TextureKey {
    TextureKind kind = TextureKind::None;
    int a = 0, b = 0, c = 0;
    bool flag = false;
    std::string name;  // SVG key, or font family for text
    std::string text;
    std::shared_ptr<const Texture2D> bitmap;
    TurnedShape turned;  // TurnedRoundedRect only
    bool operator==(const TextureKey& o) const;
};

struct TextureKeyHash {
    std::size_t operator()(const TextureKey& k) const;
};

struct Vertex {
    Vec2 position;  // screen pixels
    Color color;    // multiplies the texture
    Vec2 uv;
};

struct DrawBatch {
    TextureKey texture;
    std::optional<PixelRect> clip;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  // indices relative to firstVertex
};

class DrawList {
public:
    void Clear();
    // Adds triangles; merges with the previous batch when texture and clip match.
    void Add(const TextureKey& texture, const std::optional<PixelRect>& clip, const Vertex* vertices, int vertexCount,
             const int* indices, int indexCount);
    // A quad from four corners (top-left, top-right, bottom-right, bottom-left on screen).
    void AddQuad(const TextureKey& texture, const std::optional<PixelRect>& clip, const Vec2 corners[4], Color color,
                 Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});

    const std::vector<DrawBatch>& batches() const { return batches_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<DrawBatch> batches_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
