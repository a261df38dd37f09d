#include "engine/render/LayerPlan.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::layers {

namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool OverlapsAny(const std::optional<PixelRect>& box, const std::vector<PixelRect>& boxes) {
    if (!box) return false;
    return std::ranges::any_of(boxes, [&](const PixelRect& other) { return Overlap(*box, other); });
}

// The batch of `other` that batch i of `list` matches: at the same place from
// the start, or else from the end (batches came or went before it); nullopt
// when neither is the same.
std::optional<std::size_t> Match(const DrawList& list, std::size_t i, const DrawList& other) {
    if (SameBatch(list, i, other, i)) return i;
    const std::size_t n = list.batches().size(), m = other.batches().size();
    if (n != m && i + m >= n) {
        const std::size_t j = i + m - n;
        if (SameBatch(list, i, other, j)) return j;
    }
    return std::nullopt;
}

}  // namespace

bool SameBatch(const DrawList& a, std::size_t i, const DrawList& b, std::size_t j) {
    if (i >= a.batches().size() || j >= b.batches().size()) return false;
    const DrawBatch& x = a.batches()[i];
    const DrawBatch& y = b.batches()[j];
    if (x.vertexCount != y.vertexCount || x.indexCount != y.indexCount || x.clip != y.clip || !(x.texture == y.texture))
        return false;
    const auto vertexBytes = static_cast<std::size_t>(x.vertexCount) * sizeof(Vertex);
    const auto indexBytes = static_cast<std::size_t>(x.indexCount) * sizeof(int);
    return std::memcmp(a.vertices().data() + x.firstVertex, b.vertices().data() + y.firstVertex, vertexBytes) == 0 &&
           std::memcmp(a.indices().data() + x.firstIndex, b.indices().data() + y.firstIndex, indexBytes) == 0;
}

std::optional<PixelRect> Bounds(const DrawList& list, std::size_t i) {
    const DrawBatch& batch = list.batches()[i];
    if (batch.vertexCount <= 0) return std::nullopt;
    const Vertex* v = list.vertices().data() + batch.firstVertex;
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
    for (int k = 1; k < batch.vertexCount; ++k) {
        x0 = std::min(x0, v[k].position.x), x1 = std::max(x1, v[k].position.x);
        y0 = std::min(y0, v[k].position.y), y1 = std::max(y1, v[k].position.y);
    }
    // A pixel of margin: quads snap their edges to whole pixels.
    PixelRect box{std::floor(x0) - 1, std::floor(y0) - 1, std::ceil(x1) - std::floor(x0) + 2, std::ceil(y1) - std::floor(y0) + 2};
    if (batch.clip) {
        const PixelRect clip{std::floor(batch.clip->x), std::floor(batch.clip->y), std::ceil(batch.clip->width) + 1,
                             std::ceil(batch.clip->height) + 1};
        box = box.Intersect(clip);
        if (box.width <= 0 || box.height <= 0) return std::nullopt;
    }
    return box;
}

BatchSet StableBatches(const DrawList& current, const DrawList& previous, const Changes& recent) {
    const std::size_t n = current.batches().size();
    BatchSet set(n, 0);
    std::vector<PixelRect> drawnOver;  // boxes of the batches left out so far
    bool changedBefore = false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<PixelRect> box = Bounds(current, i);
        const bool same = Match(current, i, previous).has_value();
        const bool nearChanges = (changedBefore || i > recent.first) && box && recent.box && Overlap(*box, *recent.box);
        if (same && !nearChanges && !OverlapsAny(box, drawnOver)) {
            set[i] = 1;
            continue;
        }
        changedBefore = changedBefore || !same;
        if (box) drawnOver.push_back(*box);
    }
    return set;
}

Changes ChangesSince(const DrawList& current, const DrawList& previous) {
    Changes changes;
    for (std::size_t i = 0; i < current.batches().size(); ++i)
        if (!Match(current, i, previous)) {
            changes.box = Union(changes.box, Bounds(current, i));
            changes.first = std::min(changes.first, i);
        }
    return changes;
}

Changes Merge(const Changes& a, const Changes& b) { return {Union(a.box, b.box), std::min(a.first, b.first)}; }

std::optional<PixelRect> Union(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
    if (!a) return b;
    if (!b) return a;
    const float x0 = std::min(a->x, b->x), y0 = std::min(a->y, b->y);
    const float x1 = std::max(a->x + a->width, b->x + b->width), y1 = std::max(a->y + a->height, b->y + b->height);
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

std::optional<BatchSet> LayerHolds(const DrawList& current, const DrawList& layerFrame, const BatchSet& set) {
    const std::size_t wanted = Count(set);
    if (wanted == 0) return std::nullopt;
    const std::size_t n = current.batches().size();
    BatchSet inLayer(n, 0);
    std::size_t found = 0;
    std::optional<std::size_t> last;  // layer batches are met in list order
    std::vector<PixelRect> drawnOver;
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<PixelRect> box = Bounds(current, i);
        const std::optional<std::size_t> j = Match(current, i, layerFrame);
        if (j && *j < set.size() && set[*j] && (!last || *j > *last)) {
            if (OverlapsAny(box, drawnOver)) return std::nullopt;
            inLayer[i] = 1;
            last = j;
            ++found;
        } else if (box) {
            drawnOver.push_back(*box);
        }
    }
    if (found != wanted) return std::nullopt;  // a layer batch is gone
    return inLayer;
}

std::size_t Count(const BatchSet& set) { return static_cast<std::size_t>(std::ranges::count(set, std::uint8_t{1})); }

}  // namespace engine::layers
