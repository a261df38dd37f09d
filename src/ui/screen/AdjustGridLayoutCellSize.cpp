/*
 * Works out a grid's cell size from its own rectangle: one side is fitted to the constraint count,
 * and the other is either derived from it or kept. Start and the layout pass lead to the same
 * update, and lastSize_ lets a layout pass skip it while the rectangle keeps its size.
 */
#include "ui/screen/AdjustGridLayoutCellSize.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutGroup.h"

namespace {
// A rectangle too small for the paddings and spacing gives empty cells, not negative ones.
float Fit(float available, float start, float end, float spacing, int count) {
    return std::max(0.0f, engine::FitCellExtent(available, start, end, spacing, count));
}
}  // namespace

void AdjustGridLayoutCellSize::Start() { UpdateCellSize(); }

void AdjustGridLayoutCellSize::ControlLayout() {
    // An empty lastSize_ differs from every size, so a layout pass that comes before Start still
    // sizes the cells.
    if (transform().rect().Size() != lastSize_) UpdateCellSize();
}

void AdjustGridLayoutCellSize::UpdateCellSize() {
    const engine::Rect rect = transform().rect();
    // Recorded before the early returns, so a bad count does not repeat its warning on each layout
    // pass.
    lastSize_ = rect.Size();
    engine::GridLayoutGroup* grid = GetComponent<engine::GridLayoutGroup>();
    if (!grid) return;
    const int n = grid->constraintCount;
    if (n < 1) {
        engine::Log::Warning("AdjustGridLayoutCellSize on " + gameObject().Path() + ": constraint count " +
                             std::to_string(n) + " leaves the cells as they are");
        return;
    }
    // Starts from the present size, so Free mode keeps the other side.
    engine::Vec2 cell = grid->cellSize;
    if (expand == Axis::X) {
        cell.x = Fit(rect.width, grid->padding.left, grid->padding.right, grid->spacing.x, n);
        if (ratioMode == RatioMode::Fixed) cell.y = cell.x * cellRatio;
    } else {
        cell.y = Fit(rect.height, grid->padding.top, grid->padding.bottom, grid->spacing.y, n);
        if (ratioMode == RatioMode::Fixed) cell.x = cell.y * cellRatio;
    }
    grid->cellSize = cell;
}
