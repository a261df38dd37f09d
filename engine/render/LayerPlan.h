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
// indices, wherever they sit in the lists' arrays.
bool SameBatch(const DrawList& a, std::size_t i, const DrawList& b, std::size_t j);

// The pixels batch `i` may touch; nullopt when it touches none (clipped away).
std::optional<PixelRect> Bounds(const DrawList& list, std::size_t i);

// Where batches changed lately (the path of a dragged bar): the box around
// them, and the first place in the list where one did.
struct Changes {
    std::optional<PixelRect> box;
    std::size_t first = static_cast<std::size_t>(-1);
};

// The batches of `current` that are as they were in `previous`, less those
// that would have to be drawn before a changed batch lying over them and,
// after the first place of `recent`, less those over its box, which would
// soon have to leave the layer again.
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

}  // namespace engine::layers
