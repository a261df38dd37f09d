#pragma once
// Layout groups place their active children (those without ignoreLayout):
// a grid of fixed-size cells, or a row / column. Children are anchored to the
// group's top-left corner and keep their own pivots. Groups run every frame in
// FramePhase::Layout, parents before children, after content-size fitters
// (children before parents); LayoutRebuilder runs the same pass at once.
// Self controllers (sizing their own object from their parent) run in the same
// top-down walk, each just before the group on its object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Overrides the sizes a layout group reads from a child (negative: not set).
class LayoutElement final : public Component {
public:
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;
};

// Sizes or places its own object from what its parent gives it (a frame fitted
// to a free area, cells sized to their row). Run by every layout pass, top
// down, before the layout group of its object: a screen that changed size is
// laid out in the very pass that first sees it, so the frame drawn right after
// is already right. Keep it cheap (it runs every frame): act when an input changed.
class LayoutSelfController : public Component {
public:
    LayoutSelfController();
    ~LayoutSelfController() override;
    virtual void ControlLayout() = 0;

    // The live controllers, oldest first. Layout passes find an object's
    // controllers by pointer in this short list instead of asking every
    // component of every object what type it is.
    static const std::vector<LayoutSelfController*>& Live();
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Positions (and maybe sizes) the children.
    virtual void SetLayout() = 0;
    // The size the group wants for its children (with padding).
    virtual Vec2 PreferredSize() const = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's rectangle at (x, y) from the group's top-left corner (y down) with a size.
    static void Place(RectTransform& child, Vec2 topLeft, Vec2 size);
    float AlignmentX() const { return (static_cast<int>(childAlignment) % 3) * 0.5f; }
    float AlignmentY() const { return (static_cast<int>(childAlignment) / 3) * 0.5f; }
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    // Columns and rows used for `childCount` children in the current rectangle.
    std::pair<int, int> ColumnsAndRows(int childCount) const;
    void SetLayout() override;
    Vec2 PreferredSize() const override;
    void Describe(nlohmann::json& out) const override;
};

// The cell extent that fits `count` cells and their spacing into `available`
// after the paddings: (available - start - end - spacing x (count - 1)) / count.
// Zero for a count below 1.
float FitCellExtent(float available, float paddingStart, float paddingEnd, float spacing, int count);

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    void SetLayout() override;
    Vec2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Sizes its own rectangle to the preferred size of its layout group or label.
class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Apply();
};

// The preferred size a layout reads from an object (element, group, label, or its own size).
Vec2 PreferredSizeOf(const RectTransform& t);

class LayoutRebuilder {
public:
    // Lays out this subtree now (fitters, then groups).
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
