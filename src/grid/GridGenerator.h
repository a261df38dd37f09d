#pragma once
// Builds the on-screen cells of the level in play under its own object, the
// grid container, which carries a GridLayoutGroup with a fixed column count.
// The cell size is left to whoever sizes the container's cells (the scene
// template or a cell-size adapter); this only sets the column count. The
// container draws by layers (tiles, bars, letters: GridDrawLayers), so the
// bar layer moved under it lies between the tiles and the letters.
//
// Start-up order in a game scene: the grid is built in Start, so put this
// component before everything that reads cells. GridUtility still collects its
// cells lazily (on its first query, again after a rebuild) and ShowLevel asks a
// GridUIConfiguration on the same object to size the new letters, so neither
// depends on starting after this one.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class GameplayData;
class Level;

class GridGenerator : public engine::Component {
public:
    // Builds one cell under the given parent and returns it; the cell carries a
    // CellManager and, as its first child, the label of its letter.
    using CellTemplate = std::function<engine::GameObject&(engine::GameObject& parent)>;

    // The selection bar's object: moved under the container (stretched over it,
    // kept out of the layout) so the bars share the grid's coordinate space and
    // draw over the tiles and under the letters.
    engine::Ref<engine::GameObject> lineDrawManager;
    // The level in play, handed by the scene template; without one no cells
    // are built (logged).
    const GameplayData* level = nullptr;
    // The cell template; empty means the standard cell (GridCellTemplate).
    CellTemplate _gridElement;

    // Replaces the cells with one per letter of level.Table, row-major, so the
    // n-th cell is at row n / columns and column n % columns, and lays the
    // interface out at once so every cell has its final position.
    void ShowLevel(const Level& level);

protected:
    void Start() override;  // ShowLevel with `level`
};
