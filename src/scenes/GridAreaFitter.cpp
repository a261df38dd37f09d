#include "scenes/GridAreaFitter.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/screen/AdjustGridLayoutCellSize.h"

namespace {

// The cells the layout places: active, not leaving, not kept out of the layout (the bar layer).
int LaidOutChildren(const engine::GameObject& container) {
    int n = 0;
    for (const auto& child : container.Children()) {
        if (!child->activeSelf() || child->IsDestroyPending()) continue;
        if (const auto* e = child->GetComponent<engine::LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        ++n;
    }
    return n;
}

float Extent(int count, float cell, float spacing, float paddingStart, float paddingEnd) {
    return static_cast<float>(count) * cell + static_cast<float>(std::max(count - 1, 0)) * spacing + paddingStart +
           paddingEnd;
}

}  // namespace

float GridAreaFitter::CellFor(engine::Vec2 area, int columns, int rows, const engine::GridLayoutGroup& layout,
                              float maxCell) {
    const engine::RectOffset& p = layout.padding;
    float cell = std::min(engine::FitCellExtent(area.x, p.left, p.right, layout.spacing.x, columns),
                          engine::FitCellExtent(area.y, p.top, p.bottom, layout.spacing.y, rows));
    if (maxCell > 0) cell = std::min(cell, maxCell);
    return std::max(cell, 0.0f);
}

std::optional<GridAreaFitter::Key> GridAreaFitter::CurrentKey() const {
    const engine::GridLayoutGroup* layout = grid.Get();
    const engine::RectTransform* area = transform().parentTransform();
    if (!layout || !area) return std::nullopt;
    const int cells = LaidOutChildren(layout->gameObject());
    const auto [columns, rows] = layout->ColumnsAndRows(cells);
    const engine::Vec2 size = area->rect().Size();
    return Key{{size.x, std::max(size.y - topReserve, 0.0f)}, columns, rows};
}

void GridAreaFitter::Fit() {
    engine::GridLayoutGroup* layout = grid.Get();
    const std::optional<Key> key = CurrentKey();
    if (!layout || !key) {
        engine::Log::Warning("GridAreaFitter on " + gameObject().Path() + ": no grid layout or no parent area to fit");
        return;
    }
    fitted_ = key;
    const float cell = CellFor(key->area, key->columns, key->rows, *layout, maxCellSize);
    const engine::RectOffset& p = layout->padding;
    transform().SetSizeDelta({Extent(key->columns, cell, layout->spacing.x, p.left, p.right),
                              Extent(key->rows, cell, layout->spacing.y, p.top, p.bottom)});
    transform().SetAnchoredPosition({0, -topReserve * 0.5f});
    layout->cellSize = {cell, cell};
    // The cell-size adapter on the table agrees (it fills the width it is given);
    // asking it now keeps the two in step before this frame's layout.
    if (auto* adapter = layout->GetComponent<AdjustGridLayoutCellSize>()) adapter->UpdateCellSize();
}

void GridAreaFitter::Start() {
    Fit();
    if (engine::GridLayoutGroup* layout = grid.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layout->transform());
}

void GridAreaFitter::ControlLayout() {
    // Inside the layout pass, before the table places its cells: a rebuilt
    // level or a resized screen is laid out in the frame that sees it.
    if (CurrentKey() != fitted_) Fit();
}
