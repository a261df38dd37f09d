#include "play/InGameDataManager.h"

#include "engine/core/SceneManager.h"
#include "progress/Constants.h"
#include "progress/EventManager.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "puzzle/GameplayData.h"

void InGameDataManager::Awake() {
    _gameData = &GameData::Shared();
    // Loaded first so that it has recorded a find before the save below takes its text.
    GameplayData::Shared();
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
    // An arcade level is no step of the classic sequence.
    if (engine::SceneManager::Instance().ActiveSceneName() != Constants::ARCADE_SCENE) _gameData->Classic().UserCompletedLevel();
    SaveGameDataInBackground();
}

void InGameDataManager::SaveGameData() {
    GameDataUtility::SaveGameData(*_gameData);
    if (ScenePlaysClassicLevel()) GameDataUtility::SaveLevelData();
}

void InGameDataManager::SaveGameDataInBackground() {
    GameDataUtility::SaveGameDataInBackground(*_gameData);
    if (ScenePlaysClassicLevel()) GameDataUtility::SaveLevelDataInBackground(GameplayData::Shared());
}

bool InGameDataManager::ScenePlaysClassicLevel() { return GameDataUtility::ActiveScenePlaysClassicLevel(); }
