#pragma once
// Sizes the letter table's frame (its own object, centred in its parent, the
// free area between the header and the word list, less a band kept on top for
// the live word) to the largest square cells that let the table's columns fit
// the area's width and its rows the rest of its height, with the table's
// paddings and spacing. So a 6 x 6 level and a
// 10 x 11 one both fill the width of a phone, and a tall table on a wide
// screen fits its height instead.
//
// It reads the column count and the cells from the grid layout, so it must
// start after the grid generator has built the cells (add it after); it then
// sizes the cells and lays the table out at once, before anything measures a
// cell. It fits again whenever the area, the columns or the rows change, in
// the layout pass that sees the change (a resized window is drawn fitted at once).
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutGroup.h"

class GridAreaFitter final : public engine::LayoutSelfController {
public:
    // The letter table's layout (a child of this object, stretched over it).
    engine::Ref<engine::GridLayoutGroup> grid;
    // Cells never grow past this (canvas units); 0 or less means no limit.
    float maxCellSize = 0;
    // Kept free at the top of the area (canvas units); the table is centred in the rest.
    float topReserve = 0;

    // Sizes this object and the table's cells for the area now.
    void Fit();

    // The square cell that fits `columns` x `rows` cells into `area`.
    static float CellFor(engine::Vec2 area, int columns, int rows, const engine::GridLayoutGroup& layout,
                         float maxCell);

    // Fits again when the area, the columns or the rows changed since the last fit.
    void ControlLayout() override;

protected:
    void Start() override;

private:
    struct Key {
        engine::Vec2 area;
        int columns = 0, rows = 0;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> CurrentKey() const;

    std::optional<Key> fitted_;
};
