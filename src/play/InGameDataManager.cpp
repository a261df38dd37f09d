#include "play/InGameDataManager.h"

#include "engine/core/SceneManager.h"
#include "events/EventManager.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"

void InGameDataManager::Awake() { _gameData = &GameData::Shared(); }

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
    // An arcade level is no step of the classic sequence.
    if (engine::SceneManager::Instance().ActiveSceneName() == Constants::ARCADE_SCENE) return;
    _gameData->UserCompletedLevel();
}

void InGameDataManager::SaveGameData() {
    GameDataUtility::SaveGameData(*_gameData);
    if (ScenePlaysClassicLevel()) GameDataUtility::SaveLevelData();
}

bool InGameDataManager::ScenePlaysClassicLevel() {
    const std::string scene = engine::SceneManager::Instance().ActiveSceneName();
    return scene != Constants::ARCADE_SCENE && scene != Constants::TUTORIAL_SCENE;
}
