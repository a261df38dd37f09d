/*
 * Sizes and places UI children in grids, rows and columns. A rebuild walks the subtree twice:
 * first bottom-up, where content-size fitters set their rectangles from preferred sizes, then
 * top-down, where each object runs its self controllers, then its group, and then its children.
 * PreferredSizeOf links the two, since fitters and row or column groups measure through it and it
 * recurses into nested groups. Self controllers are found through a shared list that they join on
 * construction and leave on destruction.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace engine {

// For example, 430 available with paddings of 10 and 10, spacing 10 and 4 cells gives (430 - 20 -
// 30) / 4 = 95. The result is negative when paddings and spacing exceed the space.
float FitCellExtent(float available, float paddingStart, float paddingEnd, float spacing, int count) {
    if (count < 1) return 0;
    return (available - paddingStart - paddingEnd - spacing * static_cast<float>(count - 1)) / static_cast<float>(count);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject().Children()) {
        if (!child->activeSelf() || child->IsDestroyPending()) continue;
        // A disabled LayoutElement is disregarded, so its ignoreLayout no longer keeps the child
        // out.
        if (const LayoutElement* e = child->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(&child->transform());
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size) {
    // With both anchors on one point the parent adds nothing to the size, so the size delta is the
    // size itself.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const Vec2 pivot = child.pivot();
    // Converts a y-down corner to a y-up pivot position: corner (10, 20), size (100, 50) and a
    // centred pivot give (60, -45).
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

// Starts from the current rectangle, which an enabled group, or failing that an enabled label,
// replaces. An enabled LayoutElement has the last word: its preferred sizes override when not
// negative, and its minimums then raise the result.
Vec2 PreferredSizeOf(const RectTransform& t) {
    const GameObject& o = t.gameObject();
    Vec2 size = t.rect().Size();
    if (const auto* group = o.GetComponent<LayoutGroup>(); group && group->enabled()) size = group->PreferredSize();
    else if (const auto* label = o.GetComponent<Label>(); label && label->enabled())
        size = {label->preferredWidth(), label->preferredHeight()};
    if (const auto* e = o.GetComponent<LayoutElement>(); e && e->enabled()) {
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
        size.x = std::max(size.x, e->minWidth);
        size.y = std::max(size.y, e->minHeight);
    }
    return size;
}

// --- grid ---

std::pair<int, int> GridLayoutGroup::ColumnsAndRows(int n) const {
    // The free dimension is rounded up so every child gets a cell: 7 children in 3 columns need (7
    // + 2) / 3 = 3 rows. The lower bounds of 1 keep the divisions here and in SetLayout valid.
    const int count = std::max(1, constraintCount);
    int columns = 1, rows = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count;
        rows = std::max(1, (n + columns - 1) / columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = count;
        columns = std::max(1, (n + rows - 1) / rows);
    } else {
        const float width = transform().rect().width - padding.horizontal();
        // A row has one gap fewer than cells, so one spacing is added to the width first: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding
        // error from losing a column that fits exactly.
        columns = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        // Columns without children are dropped, so alignment works on the width really filled.
        columns = std::min(columns, std::max(1, n));
        rows = std::max(1, (n + columns - 1) / columns);
    }
    return {columns, rows};
}

void GridLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const auto [columns, rows] = ColumnsAndRows(n);
    const Rect r = transform().rect();
    const Vec2 used{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    // The free space is shared out by alignment factor 0, 0.5 or 1: 40 spare units start a centred
    // grid 20 in from the padding. If the cells overflow, the value is negative and a centred grid
    // sticks out equally on both sides.
    const Vec2 start{padding.left + (r.width - padding.horizontal() - used.x) * AlignmentX(),
                     padding.top + (r.height - padding.vertical() - used.y) * AlignmentY()};
    const bool flipX = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool flipY = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // The start axis fills first: child 4 lands in column 1, row 1 with 3 columns when
        // horizontal, and in column 2, row 0 with 2 rows when vertical.
        int column = startAxis == GridAxis::Horizontal ? i % columns : i / rows;
        int row = startAxis == GridAxis::Horizontal ? i / columns : i % rows;
        // Mirrors inside the used grid, so an incomplete row or column leaves its gap on the side
        // away from the start corner.
        if (flipX) column = columns - 1 - column;
        if (flipY) row = rows - 1 - row;
        Place(*children[static_cast<std::size_t>(i)],
              {start.x + column * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)}, cellSize);
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    // An empty grid still counts at least one column and one row, so it asks for cell space as
    // well as padding. In Flexible mode the columns depend on the current width, and the preferred
    // height follows from them.
    const auto [columns, rows] = ColumnsAndRows(n);
    return {padding.horizontal() + columns * cellSize.x + (columns - 1) * spacing.x,
            padding.vertical() + rows * cellSize.y + (rows - 1) * spacing.y};
}

void GridLayoutGroup::Describe(nlohmann::json& out) const {
    out["cellSize"] = {cellSize.x, cellSize.y};
    if (constraint != GridConstraint::Flexible) out["constraintCount"] = constraintCount;
}

// --- rows and columns ---

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    // Also protects the size() - 1 and the division by the child count below.
    if (children.empty()) return;
    const Rect r = transform().rect();
    // The main axis is the one children are lined up along: 0 for x in a row, 1 for y in a column.
    // The cross axis is the other.
    const int main = vertical_ ? 1 : 0;
    auto axis = [](Vec2 v, int a) { return a == 0 ? v.x : v.y; };
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    const float available = vertical_ ? r.height - padding.vertical() : r.width - padding.horizontal();
    const float crossAvailable = vertical_ ? r.width - padding.horizontal() : r.height - padding.vertical();

    std::vector<Vec2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        Vec2 s = PreferredSizeOf(*c);
        // The conditional picks the component to assign to. On an axis the group does not control,
        // the child's current size replaces the preferred one, so Place writes back the size it
        // already has.
        if (!controlMain) (main == 0 ? s.x : s.y) = axis(c->rect().Size(), main);
        if (!controlCross) (main == 0 ? s.y : s.x) = axis(c->rect().Size(), 1 - main);
        sizes.push_back(s);
        total += axis(s, main);
    }
    const float leftover = std::max(0.0f, available - total);
    // With 300 available and three children totalling 240, each slot gets 20 extra. A controlled
    // child grows by it; another keeps its size and shifts by 0, 10 or 20 inside its slot,
    // depending on alignment.
    const float slotExtra = expandMain ? leftover / static_cast<float>(children.size()) : 0;
    // Expanded slots use up the free space, so they start at the padding. Otherwise the unclamped
    // difference is aligned, and a centred row of 140 in 100 starts 20 before the padding.
    float pos = (vertical_ ? padding.top : padding.left) +
                (expandMain ? 0 : (available - total) * (vertical_ ? AlignmentY() : AlignmentX()));
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 s = sizes[i];
        float offsetInSlot = 0;
        if (controlMain) (main == 0 ? s.x : s.y) += slotExtra;
        else offsetInSlot = slotExtra * (vertical_ ? AlignmentY() : AlignmentX());
        float& cross = main == 0 ? s.y : s.x;
        // Stretching across needs both flags; without them the child keeps its size and is aligned
        // in the cross space.
        if (controlCross && expandCross) cross = crossAvailable;
        const float crossPos = (vertical_ ? padding.left : padding.top) +
                               (crossAvailable - cross) * (vertical_ ? AlignmentX() : AlignmentY());
        const Vec2 topLeft = vertical_ ? Vec2{crossPos, pos + offsetInSlot} : Vec2{pos + offsetInSlot, crossPos};
        Place(*children[i], topLeft, s);
        // A controlled child's size already includes the slot's extra space, so it is added here
        // just for the others.
        pos += axis(s, main) + (controlMain ? 0 : slotExtra) + spacing;
    }
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const auto children = LayoutChildren();
    // Sizes and gaps add up along the axis, while the largest child decides the size across. The
    // empty check keeps the unsigned size() - 1 from wrapping round.
    float along = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1), across = 0;
    for (RectTransform* c : children) {
        const Vec2 s = PreferredSizeOf(*c);
        along += vertical_ ? s.y : s.x;
        across = std::max(across, vertical_ ? s.x : s.y);
    }
    return vertical_ ? Vec2{across + padding.horizontal(), along + padding.vertical()}
                     : Vec2{along + padding.horizontal(), across + padding.vertical()};
}

// --- fitting and rebuilding ---

void ContentSizeFitter::Apply() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    RectTransform& t = transform();
    const Vec2 preferred = PreferredSizeOf(t);
    const Rect parent = t.ParentRect();
    // The part of the size that comes from the anchors. The size delta supplies the rest: in a
    // parent 400 wide with anchors from 0 to 1, a preferred width of 300 needs a delta of -100.
    const Vec2 anchored = parent.Size().Scale(t.anchorMax() - t.anchorMin());
    Vec2 delta = t.sizeDelta();
    if (horizontalFit == FitMode::PreferredSize) delta.x = preferred.x - anchored.x;
    if (verticalFit == FitMode::PreferredSize) delta.y = preferred.y - anchored.y;
    t.SetSizeDelta(delta);
}

namespace {
std::vector<LayoutSelfController*>& LiveControllers() {
    // Created on first use, so a controller built during static initialisation can already
    // register.
    static std::vector<LayoutSelfController*> live;
    return live;
}
}  // namespace

LayoutSelfController::LayoutSelfController() { LiveControllers().push_back(this); }
// Layout passes dereference these pointers, so a controller has to leave the list when it dies.
LayoutSelfController::~LayoutSelfController() { std::erase(LiveControllers(), this); }
const std::vector<LayoutSelfController*>& LayoutSelfController::Live() { return LiveControllers(); }

namespace {
// The object's enabled controllers, in the order they were added.
void RunControllers(GameObject& o) {
    const std::vector<LayoutSelfController*>& live = LiveControllers();
    if (live.empty()) return;
    for (const auto& component : o.Components())
        for (LayoutSelfController* c : live)
            if (static_cast<Component*>(c) == component.get()) {
                // Disabled controllers and those awaiting destruction stay listed and are skipped
                // here.
                if (c->enabled() && !c->IsDestroyPending()) c->ControlLayout();
                break;
            }
}

void FitBottomUp(GameObject& o) {
    if (!o.activeInHierarchy()) return;
    // Children go first, so a parent's fitter measures children that already have their fitted
    // size.
    for (const auto& child : o.Children()) FitBottomUp(*child);
    if (auto* f = o.GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Apply();
}

void GroupsTopDown(GameObject& o) {
    if (!o.activeInHierarchy()) return;
    // Controllers may resize this object, so they run before its group reads the rectangle. The
    // group in turn sets the children's rectangles before the walk goes down to them.
    RunControllers(o);
    if (auto* g = o.GetComponent<LayoutGroup>(); g && g->enabled()) g->SetLayout();
    for (const auto& child : o.Children()) GroupsTopDown(*child);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Fitters come first because groups place children using the sizes the fitters set.
    FitBottomUp(root.gameObject());
    GroupsTopDown(root.gameObject());
}

}  // namespace engine
