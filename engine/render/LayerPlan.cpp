/*
 * Compares the draw lists of different frames batch by batch, to find which batches stayed the
 * same, where the picture changed and which areas of a kept layer need repainting. SameBatch
 * decides equality, Match finds a batch whose place in the list has shifted, and Bounds gives the
 * box it can touch. List order is drawing order, so a batch may join a layer only if no batch left
 * out before it overlaps it. The functions keep no state between calls; they return flags per
 * batch or boxes merged by AddPlace.
 */
#include "engine/render/LayerPlan.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::layers {

bool Overlap(const PixelRect& a, const PixelRect& b) {
    // Strict comparisons: boxes that only share an edge, such as 0..10 and 10..20, do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

namespace {

float Area(const PixelRect& r) { return r.width * r.height; }

bool OverlapsAny(const std::optional<PixelRect>& box, const std::vector<PixelRect>& boxes) {
    if (!box) return false;
    return std::ranges::any_of(boxes, [&](const PixelRect& other) { return Overlap(*box, other); });
}

// The batch of `other` that batch i of `list` matches: at the same place from
// the start, or else from the end, or else a few places either side;
// nullopt when none is the same.
constexpr std::ptrdiff_t kNearbyPlaces = 4;
// When a list grows from 10 batches to 12 in the middle, the new batch 11 finds old batch 9 by its
// distance from the end. Two equal batches may both match the same one in `other`, so callers that
// need a one-to-one pairing must check for that themselves.
std::optional<std::size_t> Match(const DrawList& list, std::size_t i, const DrawList& other) {
    if (SameBatch(list, i, other, i)) return i;
    const std::size_t n = list.batches().size(), m = other.batches().size();
    // Tests i + m >= n first because i + m - n is unsigned and would wrap around.
    if (n != m && i + m >= n) {
        const std::size_t j = i + m - n;
        if (SameBatch(list, i, other, j)) return j;
    }
    for (std::ptrdiff_t d = 1; d <= kNearbyPlaces; ++d)
        for (const std::ptrdiff_t j : {static_cast<std::ptrdiff_t>(i) - d, static_cast<std::ptrdiff_t>(i) + d})
            if (j >= 0 && SameBatch(list, i, other, static_cast<std::size_t>(j))) return static_cast<std::size_t>(j);
    return std::nullopt;
}

bool NearPlaces(const std::optional<PixelRect>& box, std::size_t i, const std::vector<ChangedPlace>& places) {
    if (!box) return false;
    // Only batches after the place's first changed batch count; those drawn earlier lie beneath
    // the change and keep their pixels.
    return std::ranges::any_of(places, [&](const ChangedPlace& p) { return i > p.first && Overlap(*box, p.box); });
}

}  // namespace

bool SameBatch(const DrawList& a, std::size_t i, const DrawList& b, std::size_t j) {
    // Returning false for an index past the end lets Match try neighbouring places without
    // checking the upper limit.
    if (i >= a.batches().size() || j >= b.batches().size()) return false;
    const DrawBatch& x = a.batches()[i];
    const DrawBatch& y = b.batches()[j];
    if (x.vertexCount != y.vertexCount || x.indexCount != y.indexCount || x.clip != y.clip || !(x.texture == y.texture))
        return false;
    const auto vertexBytes = static_cast<std::size_t>(x.vertexCount) * sizeof(Vertex);
    const auto indexBytes = static_cast<std::size_t>(x.indexCount) * sizeof(int);
    // Indices are relative to the batch's first vertex, so a batch that merely moved within the
    // buffers still compares equal.
    return std::memcmp(a.vertices().data() + x.firstVertex, b.vertices().data() + y.firstVertex, vertexBytes) == 0 &&
           std::memcmp(a.indices().data() + x.firstIndex, b.indices().data() + y.firstIndex, indexBytes) == 0;
}

// None means the batch can touch no pixel: it has no vertices or is clipped away entirely. For
// example, x from 10.4 to 20.2 gives a box from 9 to 22. The index must be valid, as it is not
// checked here.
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
        // The extra pixel of width makes up for rounding the corner down: a clip from 2.5 with
        // width 10 ends at 12.5, and the rounded one covers 2 to 13.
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
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<PixelRect> box = Bounds(current, i);
        const bool same = Match(current, i, previous).has_value();
        // Leaving a batch out spreads upwards: its box joins drawnOver, so later batches that
        // overlap it are left out too, even if unchanged. Otherwise a layer drawn first would put
        // them beneath it.
        if (same && !NearPlaces(box, i, recent.places) && !OverlapsAny(box, drawnOver)) {
            set[i] = 1;
            continue;
        }
        if (box) drawnOver.push_back(*box);
    }
    return set;
}

Changes ChangesSince(const DrawList& current, const DrawList& previous) {
    Changes changes;
    for (std::size_t i = 0; i < current.batches().size(); ++i)
        if (!Match(current, i, previous))
            if (const std::optional<PixelRect> box = Bounds(current, i)) AddPlace(changes.places, {*box, i});
    return changes;
}

Changes Merge(const Changes& a, const Changes& b) {
    Changes merged{a.places};
    for (const ChangedPlace& place : b.places) AddPlace(merged.places, place);
    return merged;
}

// Expects the places already in the list not to overlap each other, and leaves them that way, with
// at most kMostBoxes entries. A merged place takes the smallest `first` of its parts, so
// NearPlaces may treat more batches as affected but not fewer.
void AddPlace(std::vector<ChangedPlace>& places, const ChangedPlace& place) {
    ChangedPlace grown = place;
    // A merged box may reach boxes that the parts did not: merge until none overlaps.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t k = 0; k < places.size(); ++k)
            if (Overlap(grown.box, places[k].box)) {
                grown = {*Union(grown.box, places[k].box), std::min(grown.first, places[k].first)};
                // Erasing shifts the later entries and the grown box may now reach earlier ones,
                // so the scan starts again from the beginning.
                places.erase(places.begin() + static_cast<std::ptrdiff_t>(k));
                merged = true;
                break;
            }
    }
    places.push_back(grown);
    if (places.size() <= kMostBoxes) return;
    // Over the limit, the pair whose common box has the smallest area is joined, which adds the
    // least unchanged area.
    std::size_t bestA = 0, bestB = 1;
    float bestArea = -1;
    for (std::size_t a = 0; a < places.size(); ++a)
        for (std::size_t b = a + 1; b < places.size(); ++b) {
            const float area = Area(*Union(places[a].box, places[b].box));
            if (bestArea < 0 || area < bestArea) bestA = a, bestB = b, bestArea = area;
        }
    const ChangedPlace joined{*Union(places[bestA].box, places[bestB].box), std::min(places[bestA].first, places[bestB].first)};
    // bestB is the larger index, so it goes first; erasing bestA first would move it.
    places.erase(places.begin() + static_cast<std::ptrdiff_t>(bestB));
    places.erase(places.begin() + static_cast<std::ptrdiff_t>(bestA));
    // The joined box may overlap others, so it goes through the merging again. Two entries were
    // removed and at most one comes back, so the recursion ends.
    AddPlace(places, joined);
}

void AddBox(std::vector<PixelRect>& boxes, const PixelRect& box) {
    std::vector<ChangedPlace> places;
    // The index in each place is a placeholder, since only the boxes are read back.
    for (const PixelRect& b : boxes) places.push_back({b, 0});
    AddPlace(places, {box, 0});
    boxes.clear();
    for (const ChangedPlace& p : places) boxes.push_back(p.box);
}

std::optional<PixelRect> Union(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
    if (!a) return b;
    if (!b) return a;
    const float x0 = std::min(a->x, b->x), y0 = std::min(a->y, b->y);
    const float x1 = std::max(a->x + a->width, b->x + b->width), y1 = std::max(a->y + a->height, b->y + b->height);
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

// `set` marks batches of layerFrame, while the result marks the same ones in `current`. If the
// layer holds A and C and the new frame is A, B, C, the layer still serves as long as B does not
// overlap C; if it does, C would wrongly end up beneath B and the answer is none.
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
        // Requiring rising positions keeps the layer's drawing order and stops one layer batch
        // from being counted twice.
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

// Collects the areas to repaint so that a layer holding `set` of layerFrame shows `wanted` of
// `current`. The first pass adds wanted batches the layer lacks, the second adds layer batches no
// longer wanted, whose old pixels must go. A batch that moved thus adds both its new and its old
// box.
std::vector<PixelRect> Damage(const DrawList& current, const BatchSet& wanted, const DrawList& layerFrame,
                              const BatchSet& set) {
    std::vector<PixelRect> damage;
    std::vector<std::uint8_t> kept(layerFrame.batches().size(), 0);
    std::optional<std::size_t> last;  // kept batches must keep their order
    for (std::size_t i = 0; i < current.batches().size() && i < wanted.size(); ++i) {
        if (!wanted[i]) continue;
        const std::optional<std::size_t> j = Match(current, i, layerFrame);
        // If X, Y becomes Y, X, then Y is kept and X, now out of order, is repainted, because
        // their overlap may look different.
        if (j && *j < set.size() && set[*j] && !kept[*j] && (!last || *j > *last)) {
            kept[*j] = 1;
            last = j;
            continue;
        }
        if (const std::optional<PixelRect> box = Bounds(current, i)) AddBox(damage, *box);
    }
    for (std::size_t j = 0; j < layerFrame.batches().size() && j < set.size(); ++j)
        if (set[j] && !kept[j])
            if (const std::optional<PixelRect> box = Bounds(layerFrame, j)) AddBox(damage, *box);
    return damage;
}

}  // namespace engine::layers
