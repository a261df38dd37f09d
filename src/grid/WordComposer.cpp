/*
 * Spells the current selection in a label and judges it on release. Each move rebuilds the text
 * from the first cell to the present one; a release either clears it or starts a shake whose
 * completion clears it. The first cell is the state the handlers share, and a running shake is
 * ended before a new drag writes its text.
 */
#include "grid/WordComposer.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneLookup.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Label.h"
#include "grid/CellManager.h"
#include "grid/GridUtility.h"
#include "grid/InputEventManager.h"
#include "progress/GameplayData.h"

void WordComposer::Awake() { _label = gameObject().GetComponentInChildren<engine::Label>(true); }

void WordComposer::OnEnable() {
    subscriptions_.Add(InputEventManager::UserDidSelectFirstCell, [this](engine::GameObject& c) { FirstCellSelected(c); });
    subscriptions_.Add(InputEventManager::UserDidMoveToANewCell, [this](engine::GameObject& c) { UserDidMoveToNewCell(c); });
    subscriptions_.Add(InputEventManager::UserDidStopDragging, [this](engine::GameObject& c) { UserStopDragging(c); });
    subscriptions_.Add(InputEventManager::UserDidAbandonDragging, [this] { UserAbandonDragging(); });
}

void WordComposer::OnDisable() {
    subscriptions_.Clear();
    StopShake();
}

void WordComposer::Start() {
    if (!level) engine::Log::Warning("WordComposer: \"" + gameObject().Path() + "\" was given no level; nothing spells a word");
    gridUtility();
}

GridUtility* WordComposer::gridUtility() {
    if (!_gridUtility) _gridUtility = engine::FindInScene<GridUtility>(gameObject());
    return _gridUtility.Get();
}

void WordComposer::SetText(std::string text) {
    if (engine::Label* l = _label.Get()) l->SetText(std::move(text));
}

void WordComposer::StopShake() {
    // The rest position is meaningful only while a shake runs, so without one the label is not
    // moved.
    if (!shake_.IsActive()) return;
    shake_.Kill();
    if (engine::Label* l = _label.Get()) l->transform().SetLocalPosition(restPosition_);
}

void WordComposer::FirstCellSelected(engine::GameObject& obj) {
    // Ended before the new letter is written; otherwise the old shake's completion would clear the
    // new drag's text.
    StopShake();
    _firstSelectedObject = obj;
    const auto* cell = obj.GetComponent<CellManager>();
    SetText(cell ? cell->Letter() : std::string());
}

void WordComposer::UserDidMoveToNewCell(engine::GameObject& obj) {
    GridUtility* grid = gridUtility();
    engine::GameObject* first = _firstSelectedObject.Get();
    if (!grid || !first) return;
    std::string text;
    // Spelled anew from the whole path, so moving back towards the first cell shortens the text.
    for (const auto& ref : grid->GetSelectedObjects(first, &obj))
        if (engine::GameObject* cell = ref.Get())
            if (const auto* manager = cell->GetComponent<CellManager>()) text += manager->Letter();
    SetText(std::move(text));
}

void WordComposer::UserAbandonDragging() {
    StopShake();
    _firstSelectedObject = {};
    SetText({});
}

void WordComposer::UserStopDragging(engine::GameObject& obj) {
    GridUtility* grid = gridUtility();
    engine::GameObject* first = _firstSelectedObject.Get();
    // Without a grid or a first cell the word is empty and goes through the same test.
    const std::string word = grid && first ? grid->GetWordFromSelecition(first, &obj) : std::string();
    if (level && (level->IsWordInLevel(word, WordStatus::Visibile) ||
                  level->IsWordInLevel(word, WordStatus::PartiallyHidden) ||
                  level->IsWordInLevel(word, WordStatus::Hidden))) {
        SetText({});
        return;
    }
    engine::Label* l = _label.Get();
    if (!l) return;
    // Must come before the position is read, or the offset of a shake still running would be
    // stored as the label's resting place.
    StopShake();
    restPosition_ = l->transform().localPosition();
    engine::Tweens::ShakeSettings settings;
    settings.vibrato = kShakeVibrato;
    settings.randomness = 0;
    settings.snapping = true;
    settings.fadeOut = true;
    // The text stays readable during the shake and goes at its end. The callback uses this
    // component, and OnDisable stops the shake.
    shake_ = engine::Tweens::ShakeLocalPosition(l->transform(), kShakeDuration, kShakeStrength, settings)
                 .OnComplete([this] { SetText({}); });
}
