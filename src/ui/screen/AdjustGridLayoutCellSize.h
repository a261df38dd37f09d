#pragma once
// Sizes the cells of the grid layout on its object so that the grid's
// constraint count of cells, with paddings and spacing, fills the rectangle
// along one axis; the other side follows a fixed ratio or is left alone.
// Runs when it starts and whenever its rectangle changes size, inside the
// layout pass that sees the change, before the grid places its cells.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

class AdjustGridLayoutCellSize final : public engine::LayoutSelfController {
public:
    enum class Axis { X = 0, Y = 1 };
    enum class RatioMode { Free = 0, Fixed = 1 };

    Axis expand = Axis::X;
    RatioMode ratioMode = RatioMode::Free;
    // Other side / expanded side, when Fixed.
    float cellRatio = 1;

    void UpdateCellSize();
    // UpdateCellSize when the rectangle's size changed since the last time.
    void ControlLayout() override;

protected:
    void Start() override;

private:
    std::optional<engine::Vec2> lastSize_;
};
