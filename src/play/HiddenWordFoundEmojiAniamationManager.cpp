/*
 * Answers a found hidden word by flying one object from the word to a target, then raises the
 * completion event that the meter and label listen to. The cells come from the base class's grid
 * queries, as does the pop direction. Every path through the handler ends either in a launched
 * flight or in raising the event at once, so listeners are not left waiting for a face that was
 * never made.
 */
#include "play/HiddenWordFoundEmojiAniamationManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "events/EventManager.h"
#include "play/SceneObjectNamed.h"
#include "puzzle/LevelWord.h"
#include "ui/animations/PopAnMoveToPositionAnimation.h"

HiddenWordFoundEmojiAniamationManager::HiddenWordFoundEmojiAniamationManager() {
    _animationPrefab = kDefaultFaceTemplate;
}

void HiddenWordFoundEmojiAniamationManager::Start() {
    FoundWordAnimationManagerBase::Start();
    // The lookup by name only fills a gap; a target handed in beforehand is kept.
    if (!finalAniamtionPosition) finalAniamtionPosition = SceneObjectNamed(gameObject(), kHiddenWordIconName);
}

void HiddenWordFoundEmojiAniamationManager::OnEnable() {
    subscriptions_.Add(EventManager::UserDidFoundAHiddenWord,
                       [this](const LevelWord& word) { UserDidFoundAHiddenWord(word); });
}

void HiddenWordFoundEmojiAniamationManager::OnDisable() { subscriptions_.Clear(); }

void HiddenWordFoundEmojiAniamationManager::UserDidFoundAHiddenWord(const LevelWord& wordFound) {
    GridUtility* grid = gridUtility();
    const GridUtility::CellList cells = grid ? grid->GetGameobjectForWord(wordFound) : GridUtility::CellList{};
    // Integer division picks the middle: 5 cells give index 2, the third cell, and 4 cells also
    // give index 2, the later of the two middle ones.
    const engine::GameObject* middle = cells.empty() ? nullptr : cells[cells.size() / 2].Get();
    engine::GameObject* face = nullptr;
    // The face is created only once both ends of its flight are known, so a failed lookup leaves
    // no stray object under the manager.
    if (middle && finalAniamtionPosition) face = engine::Prefabs::Instantiate(_animationPrefab, gameObject());
    if (!face) {
        engine::Log::Warning(TypeName() + ": no face flies for \"" + wordFound.Word + "\"; it counts at once");
        WordFAniamationFullyCompleted.Raise();
        return;
    }
    engine::RectTransform& t = face->transform();
    t.SetPosition(middle->transform().position());
    t.SetLocalScale({1, 1, 1});
    auto* flight = face->GetComponent<PopAnMoveToPositionAnimation>();
    if (!flight) flight = &face->AddComponent<PopAnMoveToPositionAnimation>();
    // The flight ends later, when this manager may be gone, so the callback holds a weak handle
    // rather than `this`.
    const engine::Ref<FoundWordAnimationManagerBase> self(this);
    flight->StartPopAndMoveAniamtion(*finalAniamtionPosition, 0, GetAnimationDirectionBasedOnWordPosition(cells, wordFound),
                                     [self] {
                                         if (FoundWordAnimationManagerBase* manager = self.Get())
                                             manager->WordFAniamationFullyCompleted.Raise();
                                     });
}
