#pragma once
// Turns the first touch into the three selection events of InputEventManager:
// the cell where a touch begins, every new cell the drag reaches on one of
// the eight straight lines through that cell, and the end of the drag with
// the last cell reached. Leaving the table ends the drag as if the finger had
// lifted. Nothing is handled while a popup is open or once the level is complete.
//
// A drag whose finger is still down when a popup closes goes on; one whose
// finger lifted while the popup was open is dropped with
// UserDidAbandonDragging, never judged later (the release was not the
// player's choice of word, it was a reply to the popup).
//
// One per game scene, anywhere in it; the cells are the scene's CellManagers
// (their tiles must be raycast targets).
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class GameObject;
class Graphic;
struct Touch;
}  // namespace engine
class GridUtility;

class InputManager : public engine::Component {
public:
    // The first hit at this screen point (pixels, y down) that carries a CellManager; null when none.
    engine::GameObject* GetGridCellAtPosition(engine::Vec2 position);
    // The scene's GridUtility, looked up once.
    GridUtility* gridUtility();

    // Handler of UsedDidCompleteLevel: input is ignored for the rest of the scene.
    void UsedDidCompleteLevel() { _gameCompleted = true; }
    bool gameCompleted() const { return _gameCompleted; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;  // the touch step

private:
    void FirstInput(engine::Vec2 position);
    void UpdateInput(engine::Vec2 position);
    void ResetInput();
    // Whether the drag under way has lost its touch: lifted while a popup was
    // open, or replaced by a new one.
    bool DragTouchIsGone(const engine::Touch* touch, bool popupOpen) const;
    // Forgets the drag without judging it.
    void AbandonInput();

    engine::Ref<engine::GameObject> _startingCell;
    engine::Ref<engine::GameObject> _nextSelectedCell;
    engine::Ref<engine::GameObject> _cacheNextSelectedCell;
    engine::Ref<engine::GameObject> _lastSelectedCell;
    std::optional<int> _dragFinger;  // the touch of the drag under way
    std::vector<engine::Graphic*> resultsCache;
    bool _gameCompleted = false;
    engine::Ref<GridUtility> _gridUtility;
    engine::Subscriptions subscriptions_;
};
