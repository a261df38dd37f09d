/*
 * Follows one finger across the letter table and reports its drag through InputEventManager. Each
 * frame Update first drops a drag whose touch is gone, then passes the first touch by phase to
 * FirstInput, UpdateInput or ResetInput. These share the starting cell, the last cell reached in
 * line and the finger's id, which are cleared before the end of a drag is announced.
 */
#include "grid/InputManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycast.h"
#include "events/EventManager.h"
#include "grid/CellManager.h"
#include "grid/GridUtility.h"
#include "grid/InputEventManager.h"
#include "ui/popups/PopupManager.h"

namespace {
bool AnyPopupOpen() { return PopupManager::IsCreated() && PopupManager::Instance().CurrentActivePopup() != nullptr; }
}  // namespace

void InputManager::OnEnable() {
    subscriptions_.Add(EventManager::UsedDidCompleteLevel, [this] { UsedDidCompleteLevel(); });
}

void InputManager::OnDisable() { subscriptions_.Clear(); }

void InputManager::Start() { _gameCompleted = false; }

GridUtility* InputManager::gridUtility() {
    if (!_gridUtility) _gridUtility = engine::FindInScene<GridUtility>(gameObject());
    return _gridUtility.Get();
}

engine::GameObject* InputManager::GetGridCellAtPosition(engine::Vec2 position) {
    engine::ui::Raycast(position, resultsCache);
    // The CellManager must sit on the hit graphic's own object; hits without one, such as
    // something drawn over the tile, are passed over.
    for (engine::Graphic* hit : resultsCache)
        if (hit->GetComponent<CellManager>()) return &hit->gameObject();
    return nullptr;
}

void InputManager::Update() {
    if (_gameCompleted) return;
    const bool popupOpen = AnyPopupOpen();
    const bool touching = engine::Input::touchCount() > 0;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // Runs before the popup check below, because a finger lifted under a popup would otherwise go
    // unnoticed and its drag would resume later.
    if (_dragFinger && DragTouchIsGone(touching ? &touch : nullptr, popupOpen)) AbandonInput();
    if (popupOpen || !touching) return;
    switch (touch.phase) {
        case engine::TouchPhase::Began: FirstInput(touch.position); break;
        case engine::TouchPhase::Moved: UpdateInput(touch.position); break;
        case engine::TouchPhase::Canceled:
            engine::Log::Info("Touch Canceled");
            ResetInput();
            break;
        case engine::TouchPhase::Ended: ResetInput(); break;
        case engine::TouchPhase::Stationary: break;
    }
}

bool InputManager::DragTouchIsGone(const engine::Touch* touch, bool popupOpen) const {
    // If finger 0 was dragging and the first touch is now finger 1, the old drag is dropped, and a
    // Began phase starts a new one in the same frame.
    if (!touch || touch->fingerId != *_dragFinger) return true;
    const bool lifted = touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled;
    // A lift without a popup is not a loss: Update goes on to ResetInput, which ends the drag
    // normally.
    return lifted && popupOpen;
}

void InputManager::AbandonInput() {
    _nextSelectedCell = {};
    _startingCell = {};
    _lastSelectedCell = {};
    _dragFinger.reset();
    InputEventManager::CallUserDidAbandonDragging();
}

void InputManager::FirstInput(engine::Vec2 position) {
    _nextSelectedCell = {};
    _lastSelectedCell = {};
    _startingCell = GetGridCellAtPosition(position);
    engine::GameObject* cell = _startingCell.Get();
    if (!cell) return;
    _dragFinger = engine::Input::GetTouch(0).fingerId;
    InputEventManager::CallUserDidSelectFirstCell(*cell);
}

void InputManager::UpdateInput(engine::Vec2 position) {
    engine::GameObject* cell = GetGridCellAtPosition(position);
    _cacheNextSelectedCell = cell;
    // Moves within one cell stop here, so listeners hear of a cell once per entry and not once per
    // frame.
    if (cell == _nextSelectedCell.Get()) return;
    _nextSelectedCell = cell;
    engine::GameObject* start = _startingCell.Get();
    if (!cell || !start) {
        // Off the table: the selection ends here, as if the finger had lifted.
        ResetInput();
        return;
    }
    if (cell == start) return;
    GridUtility* grid = gridUtility();
    const auto* from = start->GetComponent<CellManager>();
    const auto* to = cell->GetComponent<CellManager>();
    // A cell out of line changes nothing, so _lastSelectedCell keeps the last cell that was in
    // line and the drag ends there.
    if (grid && from && to && grid->IsCellReachable(from->Coordinate, to->Coordinate)) {
        _lastSelectedCell = cell;
        InputEventManager::CallUserDidMoveToANewCell(*cell);
    }
}

void InputManager::ResetInput() {
    // Cleared first: a handler may start something that reads the input state.
    engine::GameObject* last = _lastSelectedCell.Get();
    engine::GameObject* start = _startingCell.Get();
    // A tap that never reached a second cell ends on its starting cell. If the drag has already
    // ended or never began on a cell, both are null and no event is raised.
    engine::Ref<engine::GameObject> end(last ? last : start);
    _nextSelectedCell = {};
    _startingCell = {};
    _lastSelectedCell = {};
    _dragFinger.reset();
    if (engine::GameObject* cell = end.Get()) InputEventManager::CallUserDidStopDragging(*cell);
}
