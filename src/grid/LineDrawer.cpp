/*
 * Draws a drag's bar as one template instance whose length, angle and anchored position are
 * rewritten at each new cell. StartBar creates it and records the first cell, the starting length
 * and the anchored centre, which the later moves measure from. The reference to the current bar
 * decides ownership: dropping it without destroying the object is what leaves a bar on the table,
 * while a bar still referenced is destroyed by the next start. Moves and releases do nothing until
 * a start has succeeded.
 */
#include "grid/LineDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "grid/CellManager.h"
#include "grid/GridUtility.h"
#include "grid/ILineColor.h"
#include "grid/InputEventManager.h"
#include "grid/SelectionBarTemplate.h"
#include "progress/GameplayData.h"
#include "puzzle/DirectionUtility.h"

namespace {
constexpr float kSqrt2 = 1.4142135f;
constexpr engine::Color kNoPalletColor{0.5f, 0.5f, 0.5f, 0.6f};

// From `from`'s local space to `to`'s, through their nearest common ancestor
// only: whatever sits above both (an opening that pops the table in from
// scale 0, a popup sliding) plays no part, so a bar drawn meanwhile still
// lies on its word. Without a common ancestor, through the world.
engine::Affine2D LocalToLocal(const engine::RectTransform& from, const engine::RectTransform& to) {
    std::vector<const engine::RectTransform*> above;  // `to` and its ancestors
    for (const engine::RectTransform* t = &to; t; t = t->parentTransform()) above.push_back(t);
    engine::Affine2D fromToCommon;
    const engine::RectTransform* common = &from;
    // Climbs from `from` until it meets an entry of `above`, multiplying each parent on the left,
    // so the product ends in the common ancestor's space. That ancestor's own matrix is left out,
    // which is what keeps its scale and position from mattering.
    for (; common && std::ranges::find(above, common) == above.end(); common = common->parentTransform())
        fromToCommon = common->LocalMatrix() * fromToCommon;
    if (!common) return to.WorldMatrix().Inverse() * from.WorldMatrix();
    engine::Affine2D toToCommon;
    for (const engine::RectTransform* t = &to; t != common; t = t->parentTransform())
        toToCommon = t->LocalMatrix() * toToCommon;
    // Both products lead into the common space, so the one for `to` is inverted to come back down
    // into its local space.
    return toToCommon.Inverse() * fromToCommon;
}

// The centre of a cell in the bar layer's space (the bars' parent).
engine::Vec2 CentreIn(const engine::RectTransform& layer, const engine::GameObject& cell) {
    const engine::RectTransform& t = cell.transform();
    // The centre of the rect rather than the transform's origin, so the cell's pivot does not
    // shift the bar.
    return LocalToLocal(t, layer).Apply(t.rect().Center());
}

// A cell's share of the grid: its size plus the gap to its neighbour, so
// that bars measured in cells reach as far past the last letter as they
// start behind the first one. Without a grid layout, the cell's own size.
engine::Vec2 CellStep(const engine::GameObject& cell) {
    const engine::Rect r = cell.transform().rect();
    engine::Vec2 step{r.width, r.height};
    // The spacing sits on the layout of the cell's parent: a 100 wide cell with a gap of 10 gives
    // a step of 110.
    if (const engine::GameObject* grid = cell.Parent())
        if (const auto* layout = grid->GetComponent<engine::GridLayoutGroup>()) step += layout->spacing;
    return step;
}

// Changes the height alone and leaves the thickness. With the pivot on the bar's bottom edge, the
// growth goes away from the start.
void SetLength(engine::RectTransform& bar, float length) { bar.SetSizeDelta({bar.sizeDelta().x, length}); }
}  // namespace

void LineDrawer::OnEnable() {
    subscriptions_.Add(InputEventManager::UserDidSelectFirstCell, [this](engine::GameObject& c) { FirstCellSelected(c); });
    subscriptions_.Add(InputEventManager::UserDidMoveToANewCell, [this](engine::GameObject& c) { UserDidMoveToNewCell(c); });
    subscriptions_.Add(InputEventManager::UserDidStopDragging, [this](engine::GameObject& c) { UserStopDragging(c); });
    subscriptions_.Add(InputEventManager::UserDidAbandonDragging, [this] { UserAbandonDragging(); });
}

void LineDrawer::OnDisable() { subscriptions_.Clear(); }

void LineDrawer::Start() {
    if (!level) engine::Log::Warning("LineDrawer: \"" + gameObject().Path() + "\" was given no level; no bar stays");
    colorPalletManager();
}

// Looked up on first need and again once the held reference has become null.
GridUtility* LineDrawer::gridUtility() {
    if (!_gridUtility) _gridUtility = engine::FindInScene<GridUtility>(gameObject());
    return _gridUtility.Get();
}

// The interface pointer cannot tell that its object is gone, so it is trusted only while the
// component handle beside it is non-null; otherwise both are looked up again.
ILineColor* LineDrawer::colorPalletManager() {
    if (_colorPalletComponent) return _colorPalletManager;
    _colorPalletManager = engine::FindInScene<ILineColor>(gameObject());
    // Held through the component's handle, which reads null once it is gone.
    _colorPalletComponent = dynamic_cast<engine::Component*>(_colorPalletManager);
    return _colorPalletManager;
}

engine::Color LineDrawer::NextColor() {
    if (ILineColor* source = colorPalletManager()) return source->GetRandomColorToUse();
    engine::Log::Warning("LineDrawer: no colour source (ILineColor) in the scene, the bar is grey");
    return kNoPalletColor;
}

void LineDrawer::FirstCellSelected(engine::GameObject& obj) { StartBar(obj, NextColor()); }

void LineDrawer::StartBar(engine::GameObject& cell, engine::Color color) {
    // Only a bar that was neither kept nor dropped is still referenced here; kept ones were
    // released and are not touched.
    if (engine::GameObject* old = _currentLine.Get()) engine::Destroy(old);
    _currentLine = {};
    _firstCellSelected = cell;
    _currentDirection = Direction::NUllPosition;

    // Just the standard template is registered on demand; any other name in linePrefab has to be
    // known to Prefabs already.
    if (linePrefab == SelectionBarTemplate::kName) SelectionBarTemplate::Register();
    engine::GameObject* bar = engine::Prefabs::Instantiate(linePrefab, gameObject());
    if (!bar) return;  // logged by Prefabs
    engine::RectTransform& t = bar->transform();
    if (thicknessToCell > 0) {
        // A cell 100 high at 0.8 gives a bar 80 thick and, being square at first, 80 long, with
        // corner radius 40: a full circle.
        const float thickness = cell.transform().rect().height * thicknessToCell;
        t.SetSizeDelta({thickness, thickness});
        // The bar and its backing keep round ends at this thickness.
        for (engine::Image* image : bar->GetComponentsInChildren<engine::Image>(true))
            if (image->sprite().kind == engine::Sprite::Kind::RoundedRect)
                image->SetSprite(engine::Sprite::RoundedRect(thickness / 2));
    }
    // Read after the resize, so it holds the starting length whether that came from the cell or
    // from the template.
    _templateLength = t.sizeDelta().y;
    const engine::Vec2 centre = CentreIn(transform(), cell);
    t.SetLocalPosition({centre.x, centre.y, 0});
    // Setting the local position and reading back the anchored one converts the centre into the
    // coordinates that UserDidSetDirection works in. It must be read before the half-length shift
    // below.
    const engine::Vec2 anchored = t.anchoredPosition();
    _lineOriginalPoition = {anchored.x, anchored.y, 0};
    // Until the drag picks a direction the bar is a dot centred on the cell.
    t.SetAnchoredPosition(anchored - engine::Vec2{0, _templateLength * 0.5f});
    // Colours the image on the bar's root only, so a backing child keeps its own colour.
    if (auto* image = bar->GetComponent<engine::Image>()) image->SetColor(color);
    _currentLine = bar;
}

void LineDrawer::UserDidMoveToNewCell(engine::GameObject& lasCellSelected) {
    engine::GameObject* bar = _currentLine.Get();
    engine::GameObject* first = _firstCellSelected.Get();
    GridUtility* grid = gridUtility();
    if (!bar || !first || !grid) return;
    engine::RectTransform& t = bar->transform();
    if (&lasCellSelected == first) {
        SetLength(t, _templateLength);
        return;
    }
    const Direction d = grid->GetDirectionBetweenObjcets(first, &lasCellSelected);
    // The bar keeps its last length and angle until the selection is on a line again.
    if (d == Direction::NUllPosition) return;  // not on a line from the first cell
    CheckDirection(d);

    const auto n = static_cast<float>(grid->GetSelectedObjects(first, &lasCellSelected).size());
    const float w = CellStep(lasCellSelected).x;
    // With square steps of 110 and three cells, a straight bar is 330 long. It starts 55 behind
    // the first centre and so ends 55 past the last, which lies 220 away. A diagonal one is 110 *
    // 1.414 * 3 - 55, about 412; starting some 52 behind, it ends about 49 past the last centre,
    // 311 away.
    SetLength(t, DirectionUtility::IsDiagonal(d) ? w * kSqrt2 * n - 0.5f * w : w * n);

    const engine::Vec2 from = CentreIn(transform(), *first), to = CentreIn(transform(), lasCellSelected);
    // The angle comes from the real centres, not from the direction value, so it also fits cells
    // that are not square. atan2 gives 0 for a cell to the right, but an unturned bar points up,
    // hence the 90 taken off.
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float>;
    t.SetLocalRotation(degrees - 90.0f);
}

void LineDrawer::UserStopDragging(engine::GameObject& obj) {
    engine::GameObject* bar = _currentLine.Get();
    if (!bar) return;
    engine::GameObject* first = _firstCellSelected.Get();
    GridUtility* grid = gridUtility();
    // A release on the first cell itself, or on an object that is no cell, skips the word test and
    // falls through to the removal.
    if (first && grid && &obj != first && obj.GetComponent<CellManager>()) {
        const std::string word = grid->GetWordFromSelecition(first, &obj);
        // The Hidden status is not asked for, so a word matching under that status alone does not
        // keep its bar.
        if (level && (level->IsWordFound(word, WordStatus::Visibile) ||
                      level->IsWordFound(word, WordStatus::PartiallyHidden))) {
            _currentLine = {};  // a new find: the bar stays
            return;
        }
    }
    engine::Destroy(bar);
    _currentLine = {};
}

void LineDrawer::UserAbandonDragging() {
    if (engine::GameObject* bar = _currentLine.Get()) engine::Destroy(bar);
    _currentLine = {};
}

void LineDrawer::UserDidSetDirection(Direction direction) {
    _currentDirection = direction;
    engine::GameObject* bar = _currentLine.Get();
    engine::GameObject* first = _firstCellSelected.Get();
    if (!bar || !first) return;
    const float height = CellStep(*first).y;
    // The shift back from the first centre, per axis. For a step of 110, a straight bar gets 110/3
    // + 110/6 = 55, half a cell; a diagonal one gets about 36.7 on both axes, which is about 52
    // along the diagonal.
    float v = height / 3.0f;
    if (!DirectionUtility::IsDiagonal(direction)) v += height / 6.0f;
    // Measured from the stored centre each time, not from the bar's present place, so repeated
    // moves do not add up.
    const engine::Vec2 origin{_lineOriginalPoition.x, _lineOriginalPoition.y};
    bar->transform().SetAnchoredPosition(
        AdjustAncoraBasedOnOppositeDirection(origin, v, DirectionUtility::GetOppositeDirection(direction)));
}

void LineDrawer::CheckDirection(Direction direction) {
    if (direction != Direction::NUllPosition) UserDidSetDirection(direction);
}

void LineDrawer::DrawALineOnObjects(engine::GameObject& startingPos, engine::GameObject& endPosition,
                                    engine::Color colorToUse) {
    // Released first so that StartBar does not destroy the bar referenced until now; released
    // again at the end so that the next start spares the new one. If the two cells are not on one
    // line, the bar stays a dot on the first.
    _currentLine = {};
    StartBar(startingPos, colorToUse);
    UserDidMoveToNewCell(endPosition);
    _currentLine = {};
}

// Diagonals move by v on both axes, so the distance covered is about 1.41 v; UserDidSetDirection
// allows for this with its smaller diagonal share.
engine::Vec2 LineDrawer::GetNewPositionBasedOnDirection(engine::Vec2 p, float v, Direction direction) {
    switch (direction) {
        case Direction::North: return {p.x, p.y + v};
        case Direction::NE: return {p.x + v, p.y + v};
        case Direction::East: return {p.x + v, p.y};
        case Direction::SE: return {p.x + v, p.y - v};
        case Direction::South: return {p.x, p.y - v};
        case Direction::SW: return {p.x - v, p.y - v};
        case Direction::West: return {p.x - v, p.y};
        case Direction::NW: return {p.x - v, p.y + v};
        case Direction::NUllPosition: return {1000, 1000};
    }
    engine::Log::Error("LineDrawer: invalid enum value (argument \"direction\": " +
                       std::to_string(static_cast<std::int32_t>(direction)) + ")");
    return {1000, 1000};
}

// Does not reverse anything itself: the caller passes the direction already turned round.
engine::Vec2 LineDrawer::AdjustAncoraBasedOnOppositeDirection(engine::Vec2 p, float v, Direction direction) {
    return GetNewPositionBasedOnDirection(p, v, direction);
}
