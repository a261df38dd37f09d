#include "play/ShowHiddenWordInfoPopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "events/EventManager.h"
#include "play/HiddenWordFoundEmojiAniamationManager.h"
#include "progress/HiddenWordsProgress.h"
#include "play/HiddenWordsPopups.h"
#include "play/analytics/GameSceneAnalyticsManager.h"
#include "progress/GameData.h"

void ShowHiddenWordInfoPopupManager::Awake() {
    _gamedata = &GameData::Shared();
    _numberOfHiddenWords = static_cast<std::int32_t>(_gamedata->Rewards().HiddenWordsFound().size());
}

void ShowHiddenWordInfoPopupManager::OnEnable() {
    _subscriptions.Add(EventManager::UsedDidCompleteLevel, [this] { _levelCompleted = true; });
    ListenToFaces();
}

void ShowHiddenWordInfoPopupManager::Start() {
    if (!faceAnimation) faceAnimation = engine::FindInScene<HiddenWordFoundEmojiAniamationManager>(gameObject());
    ListenToFaces();
}

void ShowHiddenWordInfoPopupManager::OnDisable() {
    _subscriptions.Clear();
    _arrivals.Reset();
}

void ShowHiddenWordInfoPopupManager::ListenToFaces() {
    if (_arrivals.Active()) return;
    if (HiddenWordFoundEmojiAniamationManager* faces = faceAnimation.Get())
        _arrivals = faces->ListenToWordFullyCompleted([this] { HiddenWordArrived(); });
}

void ShowHiddenWordInfoPopupManager::HiddenWordArrived() {
    // The record's count, not a count of arrivals: it empties when the reward
    // is collected, so the next reward is due at the target again.
    _numberOfHiddenWords = static_cast<std::int32_t>(_gamedata->Rewards().HiddenWordsFound().size());
    // A level completed while the face flew: the win popup is on its way and
    // would end up under the question or be closed in its place. The
    // explanation waits for the next hidden word; the reward for the next
    // word or the icon.
    if (_levelCompleted) return;
    if (!hiddenwords::EverDiscovered()) {
        hiddenwords::SetDiscovered();
        hiddenwords::OpenFirstDiscovery(imageToShowInPopup);
        if (auto* analytics = engine::FindInScene<GameSceneAnalyticsManager>(gameObject()))
            analytics->PlayerDiscoveredFirstHiddenWord();
        return;
    }
    if (!hiddenwords::RewardDue(*_gamedata) || hiddenwords::RewardPopupOpen()) return;
    if (auto* analytics = engine::FindInScene<GameSceneAnalyticsManager>(gameObject())) analytics->PlayerFoundAllHiddenWord();
    hiddenwords::OpenRewardPopup();
}
