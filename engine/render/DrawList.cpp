/*
 * Collects textured triangles into shared vertex and index arrays, divided into batches.
 * Consecutive additions with an equal texture key and clip extend the last batch, and any other
 * opens a new one, so the order of drawing is kept. Texture keys can be compared and hashed, which
 * lets them serve in hashed containers.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <functional>

namespace engine {

// Without overlap the size becomes zero, not negative: spans 0 to 10 and 20 to 30 give max(0, 10 -
// 20) = 0. Add drops such a clip.
PixelRect PixelRect::Intersect(const PixelRect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool TextureKey::operator==(const TextureKey& o) const {
    return kind == o.kind && a == o.a && b == o.b && c == o.c && flag == o.flag && name == o.name && text == o.text &&
           bitmap == o.bitmap && turned == o.turned && (!bitmap || bitmap->version() == o.bitmap->version());
}

// Must stay in step with operator==: a field hashed here but not compared there would give equal
// keys different hashes.
std::size_t TextureKeyHash::operator()(const TextureKey& k) const {
    std::size_t h = static_cast<std::size_t>(k.kind);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<int>{}(k.a));
    mix(std::hash<int>{}(k.b));
    mix(std::hash<int>{}(k.c));
    mix(k.flag);
    mix(std::hash<std::string>{}(k.name));
    mix(std::hash<std::string>{}(k.text));
    // The bitmap's address is hashed, not its pixels.
    mix(std::hash<const void*>{}(k.bitmap.get()));
    for (int v : {k.turned.width8, k.turned.height8, k.turned.radius8, k.turned.centreX8, k.turned.centreY8,
                  k.turned.degrees100})
        mix(std::hash<int>{}(v));
    if (k.bitmap) mix(std::hash<std::uint64_t>{}(k.bitmap->version()));
    return h;
}

// The three are emptied together because batches hold offsets into the other two.
void DrawList::Clear() {
    batches_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::Add(const TextureKey& texture, const std::optional<PixelRect>& clip, const Vertex* vertices,
                   int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;  // clipped away entirely
    // Only the last batch is considered; joining an earlier one would draw these triangles beneath
    // what was added since.
    const bool merge = !batches_.empty() && batches_.back().texture == texture && batches_.back().clip == clip;
    if (!merge) {
        DrawBatch batch;
        batch.texture = texture;
        batch.clip = clip;
        batch.firstVertex = static_cast<int>(vertices_.size());
        batch.firstIndex = static_cast<int>(indices_.size());
        batches_.push_back(std::move(batch));
    }
    DrawBatch& batch = batches_.back();
    // Indices count from the batch's first vertex, not from the start of the array. For a batch's
    // second quad base is 4, so 0, 1, 2, 0, 2, 3 becomes 4, 5, 6, 4, 6, 7.
    const int base = batch.vertexCount;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) indices_.push_back(indices[i] + base);
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
}

void DrawList::AddQuad(const TextureKey& texture, const std::optional<PixelRect>& clip, const Vec2 corners[4],
                       Color color, Vec2 uvMin, Vec2 uvMax) {
    const Vertex v[4] = {
        {corners[0], color, {uvMin.x, uvMin.y}},
        {corners[1], color, {uvMax.x, uvMin.y}},
        {corners[2], color, {uvMax.x, uvMax.y}},
        {corners[3], color, {uvMin.x, uvMax.y}},
    };
    // Two triangles share the diagonal from corner 0 to 2, so corners must be given in order
    // around the quad.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, clip, v, 4, kIndices, 6);
}

}  // namespace engine
