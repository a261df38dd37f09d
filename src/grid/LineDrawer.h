#pragma once
// The coloured selection bar: it starts on the first cell of a drag,
// stretches and turns to follow the cell under the finger, and on release
// stays on the table over a listed word still to be found; otherwise it goes.
//
// Sits on the bar layer that GridGenerator moves under the grid container
// (GridGenerator::lineDrawManager), so bars share the cells' space and draw
// over the tiles, under the letters. Bars are placed in that layer's own
// space, never through the world, so what scales the table as a whole (the
// opening's pop-in from scale 0) cannot misplace them. Its colours come from the first ILineColor of the scene
// (LineDrawerColorPalletManager).
//
// Cells are measured with the grid's spacing included (a cell's width is
// the step from one cell centre to the next), so a bar ends as far past the
// last letter as it starts behind the first whatever the gap between tiles.
//
// Order in a scene template: the release handler asks whether the word is
// still to be found, and the level controller's handler of the same event
// records it as found, so this must subscribe first. Handlers run in
// subscription order and components subscribe in the order they are
// enabled, which in a scene being built is the order they are added: add the
// LineDrawer (and its object) before the level controller.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "puzzle/Direction.h"

namespace engine {
class GameObject;
}
class GameplayData;
class GridUtility;
class ILineColor;

class LineDrawer : public engine::Component {
public:
    // The bar template (see SelectionBarTemplate): an image whose height is
    // the bar's length and width its thickness, pivot where the bar starts.
    std::string linePrefab = "Grid/SelectionBar";
    // Thickness as a share of the cell's height (also the starting length);
    // 0 keeps the template's own size.
    float thicknessToCell = 0.8f;
    // The level in play, handed by the scene template; without one no bar
    // is kept on release.
    const GameplayData* level = nullptr;

    // --- the three input handlers ---
    void FirstCellSelected(engine::GameObject& obj);
    void UserDidMoveToNewCell(engine::GameObject& lasCellSelected);
    void UserStopDragging(engine::GameObject& obj);
    // A dropped drag: its bar goes.
    void UserAbandonDragging();

    void UserDidSetDirection(Direction direction);
    // UserDidSetDirection unless NUllPosition.
    void CheckDirection(Direction direction);
    // A finished bar from one cell to another in this colour; it stays.
    void DrawALineOnObjects(engine::GameObject& startingPos, engine::GameObject& endPosition, engine::Color colorToUse);

    // The point moved by `valueToAdd` along the direction, y up; (1000, 1000)
    // for NUllPosition, and for a value outside the enumeration (logged).
    static engine::Vec2 GetNewPositionBasedOnDirection(engine::Vec2 currrentPosition, float valueToAdd, Direction direction);
    static engine::Vec2 AdjustAncoraBasedOnOppositeDirection(engine::Vec2 currrentPosition, float valueToAdd,
                                                              Direction direction);

    // The bar being dragged; null once kept or removed.
    engine::GameObject* currentLine() const { return _currentLine.Get(); }
    Direction currentDirection() const { return _currentDirection; }

protected:
    // Subscribe to / unsubscribe from the input events; a drawer with
    // another source of moves (the match opponent) replaces both.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    GridUtility* gridUtility();
    ILineColor* colorPalletManager();

private:
    // A new bar on the cell, in the given colour.
    void StartBar(engine::GameObject& cell, engine::Color color);
    engine::Color NextColor();

    engine::Ref<engine::GameObject> _currentLine;
    engine::Ref<engine::GameObject> _firstCellSelected;
    Direction _currentDirection = Direction::NUllPosition;
    engine::Vec3 _lineOriginalPoition;
    float _templateLength = 0;
    engine::Ref<GridUtility> _gridUtility;
    engine::Ref<engine::Component> _colorPalletComponent;
    ILineColor* _colorPalletManager = nullptr;
    engine::Subscriptions subscriptions_;
};
