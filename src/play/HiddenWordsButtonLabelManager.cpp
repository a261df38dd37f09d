/*
 * Writes the hidden-word count and its target as text such as "3/20". The count is read from the
 * player record in Start and each time the face animation completes, so the number changes when
 * the face lands and not when the word is found. The reward event shows zero directly, without
 * consulting the record.
 */
#include "play/HiddenWordsButtonLabelManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "engine/ui/Label.h"
#include "events/EventManager.h"
#include "play/HiddenWordFoundEmojiAniamationManager.h"
#include "progress/GameData.h"

namespace {

std::int32_t Collected(const GameData& data) {
    return static_cast<std::int32_t>(data.Rewards().HiddenWordsFound().size());
}

}  // namespace

void HiddenWordsButtonLabelManager::Awake() {
    _gameData = &GameData::Shared();
    if (!_label) _label = gameObject().GetComponentInChildren<engine::Label>(true);
}

void HiddenWordsButtonLabelManager::OnEnable() {
    _subscriptions.Add(EventManager::UserDidColletectHiddenWordsReward, [this] { Show(0); });
    ListenToFaces();
}

void HiddenWordsButtonLabelManager::Start() {
    if (!faceAnimation) faceAnimation = engine::FindInScene<HiddenWordFoundEmojiAniamationManager>(gameObject());
    // Covers the case where OnEnable ran before there was an animation manager to listen to; if it
    // already succeeded, this call returns at once.
    ListenToFaces();
    Show(Collected(*_gameData));
}

void HiddenWordsButtonLabelManager::OnDisable() {
    _subscriptions.Clear();
    _arrivals.Reset();
}

void HiddenWordsButtonLabelManager::ListenToFaces() {
    if (_arrivals.Active()) return;
    if (HiddenWordFoundEmojiAniamationManager* faces = faceAnimation.Get())
        _arrivals = faces->ListenToWordFullyCompleted([this] { Show(Collected(*_gameData)); });
}

void HiddenWordsButtonLabelManager::Show(std::int32_t words) {
    // The count is stored even when there is no label to write to.
    _currentWords = words;
    if (engine::Label* label = _label.Get())
        label->SetText(std::to_string(_currentWords) + "/" +
                       std::to_string(_gameData->Economy().NumberOfHiddenWordsToFind));
}
