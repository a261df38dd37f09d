#pragma once
// The standard letter cell: a rounded, lightly tinted tile that takes the
// touches, with the letter centred in bold on top. The tile is translucent so
// the selection bars, drawn under the cells, show through it.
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
