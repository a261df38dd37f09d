#pragma once
// Which batches of a frame a renderer may keep in a cached layer and draw
// once, and whether a later frame can still be drawn from that layer.
//
// A batch can live in the layer when it is the same as in the frame before
// (texture, clip, vertices and indices, at the same place in the list counted
// from its start, or from its end when batches came or went before it). The
// layer draws its batches first, in list order, and the frame then draws the
// others, in list order, over a copy of it. That gives the same pixels as
// drawing the list in order provided no batch drawn over the layer lies
// under a layer batch that comes after it in the list: pixels of disjoint
// batches do not interact, so they can be drawn in either order. Bounds are
// the vertices' box grown by a pixel, cut by the clip.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine::layers {

// One flag a batch: 1 for the batches the layer holds.
using BatchSet = std::vector<std::uint8_t>;

// The same picture: texture, clip, vertices (positions, colours, uvs) and
// indices, wherever they sit in the lists' arrays. A batch is looked for at
// its own place in the other list, at the same place from the end, and a few
// places either side (batches came or went before it, before and after).
bool SameBatch(const DrawList& a, std::size_t i, const DrawList& b, std::size_t j);

// The pixels batch `i` may touch; nullopt when it touches none (clipped away).
std::optional<PixelRect> Bounds(const DrawList& list, std::size_t i);

// Where batches changed lately (the path of a dragged bar, a live label, a
// pulsing button): a box around each separate place (overlapping ones are
// merged) with the first place in the list where a batch changed there.
// Only batches drawn after that one and over its box would soon have to
// leave the layer again; one box around far-apart changes would cover the
// whole screen and keep everything out.
struct ChangedPlace {
    PixelRect box;
    std::size_t first = static_cast<std::size_t>(-1);
};
struct Changes {
    std::vector<ChangedPlace> places;
};

// Adds `place` to `places`, merged with those it overlaps; past `kMostBoxes`
// places the two whose union is smallest become one.
inline constexpr std::size_t kMostBoxes = 8;
void AddPlace(std::vector<ChangedPlace>& places, const ChangedPlace& place);
void AddBox(std::vector<PixelRect>& boxes, const PixelRect& box);

// The batches of `current` that are as they were in `previous`, less those
// that would have to be drawn before a changed batch lying over them and
// those drawn after a place of `recent` and over its box, which would soon
// have to leave the layer again.
BatchSet StableBatches(const DrawList& current, const DrawList& previous, const Changes& recent = {});

// Where `current` differs from `previous`.
Changes ChangesSince(const DrawList& current, const DrawList& previous);
// Both together.
Changes Merge(const Changes& a, const Changes& b);

// The smallest rectangle holding both.
std::optional<PixelRect> Union(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b);

// Whether `current` can be drawn from a layer made of `set` in `layerFrame`:
// every batch of the set is still there and the same, and no other batch of
// `current` lies under a set batch that comes after it. Gives the batches of
// `current` that the layer holds.
std::optional<BatchSet> LayerHolds(const DrawList& current, const DrawList& layerFrame, const BatchSet& set);

std::size_t Count(const BatchSet& set);

// Where a layer drawn from `set` of `layerFrame` differs from one drawn from
// `wanted` of `current` (the batches in one and not the other, or no longer
// in the same order): outside these boxes both give the same pixels, since
// the batches that touch them are the same and drawn in the same order.
// Empty when the two layers are the same picture.
std::vector<PixelRect> Damage(const DrawList& current, const BatchSet& wanted, const DrawList& layerFrame,
                              const BatchSet& set);

bool Overlap(const PixelRect& a, const PixelRect& b);

}  // namespace engine::layers
