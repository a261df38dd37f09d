#pragma once
// Draws a subtree by layers instead of in tree order. Under an object with an
// enabled DrawLayerGroup, the object's own graphics draw first (the group's
// background), then every graphic below it in order of its draw layer
// (Graphic::SetDrawLayer; lower first, 0 by default), tree order within a
// layer. Everything outside still sees the group as one piece at its place in
// the tree; hit tests follow the same order. A group inside a group is sorted
// with the outer one.
//
// What it is for: a table whose tiles and letters are one object per cell can
// put its bars between all the tiles and all the letters.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine {

class DrawLayerGroup final : public Component {
public:
    DrawLayerGroup();
    ~DrawLayerGroup() override;

    // The group on this object, if any: found by pointer among the live groups
    // (a few), so the walk over every object does not ask each component its type.
    static const DrawLayerGroup* On(const GameObject& object);
};

}  // namespace engine
