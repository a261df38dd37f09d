#include "play/InGameDataManager.h"

#include "events/EventManager.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/PlayMode.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"

void InGameDataManager::Awake() {
    _gameData = &GameData::Shared();
    // Taken now, with the level record it holds: that record is loaded before
    // this keeper subscribes, so it has recorded a find before the save below
    // takes its text, and a save on the way out need not go looking for it.
    Play();
}

const PlayContext& InGameDataManager::Play() { return ContextFor(playContext, gameObject()); }

bool InGameDataManager::KeepsLevelInPlayFile() const {
    // Taken in Awake; a keeper that never woke asks its scene.
    const std::shared_ptr<const PlayContext> play = playContext ? playContext : PlayContextOf(gameObject());
    return play->mode->KeepsLevelInPlayFile();
}

void InGameDataManager::OnEnable() {
    subscriptions_.Add(EventManager::UsedDidCompleteLevel, [this] { UsedDidCompleteLevel(); });
    subscriptions_.Add(EventManager::UserDidFoundAWord, [this](const LevelWord&) { SaveGameDataInBackground(); });
    subscriptions_.Add(EventManager::UserDidFoundAHiddenWord, [this](const LevelWord&) { SaveGameDataInBackground(); });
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
    if (Play().mode->AdvancesClassicLevel()) _gameData->Classic().UserCompletedLevel();
    SaveGameDataInBackground();
}

void InGameDataManager::SaveGameData() {
    GameDataUtility::SaveGameData(*_gameData);
    const PlayContext& play = Play();
    if (play.mode->KeepsLevelInPlayFile()) GameDataUtility::SaveLevelData(play.level);
}

void InGameDataManager::SaveGameDataInBackground() {
    GameDataUtility::SaveGameDataInBackground(*_gameData);
    const PlayContext& play = Play();
    if (play.mode->KeepsLevelInPlayFile()) GameDataUtility::SaveLevelDataInBackground(play.level);
}
