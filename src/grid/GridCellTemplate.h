#pragma once
// The standard letter cell: a rounded, lightly tinted tile that takes the
// touches, with the letter centred in bold on top. The tile draws on the
// table's tile layer, under the selection bars; the letter above them
// (GridDrawLayers).
namespace engine {
class GameObject;
}

class GridCellTemplate {
public:
    GridCellTemplate() = delete;

    // Builds one cell under `parent`: the tile with a CellManager, and its first
    // child "Letter", a stretched label. Returns the cell.
    static engine::GameObject& Build(engine::GameObject& parent);
};
