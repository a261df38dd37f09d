#include "play/InGameDataManager.h"

#include "play/PlayContextBuilder.h"
#include "play/modes/PlayMode.h"
#include "progress/EventManager.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"

void InGameDataManager::Awake() {
    _gameData = &GameData::Shared();
    Play();  // taken now: a save on the way out must not go looking for it
}

const PlayContext& InGameDataManager::Play() { return ContextFor(playContext, gameObject()); }

void InGameDataManager::OnEnable() {
    subscriptions_.Add(EventManager::UsedDidCompleteLevel, [this] { UsedDidCompleteLevel(); });
}

void InGameDataManager::OnDisable() { subscriptions_.Clear(); }

void InGameDataManager::OnDestroy() { SaveGameData(); }

void InGameDataManager::OnApplicationPause(bool paused) {
    if (paused) SaveGameData();
}

void InGameDataManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveGameData();
}

void InGameDataManager::UsedDidCompleteLevel() {
    // An arcade level, say, is no step of the classic sequence.
    if (!Play().mode->AdvancesClassicLevel()) return;
    _gameData->UserCompletedLevel();
}

void InGameDataManager::SaveGameData() {
    GameDataUtility::SaveGameData(*_gameData);
    const PlayContext& play = Play();
    if (play.mode->KeepsLevelInPlayFile()) GameDataUtility::SaveLevelData(play.level);
}
