#include "play/GameSceneInitializer.h"

#include <string>

#include "engine/base/Log.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"

void GameSceneInitializer::Awake() { PrepareClassicLevel(); }

void GameSceneInitializer::PrepareClassicLevel() {
    _gameData = &GameData::Shared();
    GameDataUtility::LoadGameDataFromJSON(*_gameData);

    if (_gameData->currentLevelName.empty()) {
        if (_gameData->gameLevelsNames.empty()) {
            engine::Log::Error("GameSceneInitializer: no classic levels are listed; nothing to play");
            return;
        }
        _gameData->currentLevelName = _gameData->gameLevelsNames.front();
        StartFresh(_gameData->currentLevelName);
        return;
    }

    GameplayData& level = GameplayData::Shared();
    GameDataUtility::LoadGamePlayDataFromJSON(level);
    if (level.levelName != _gameData->currentLevelName) {
        StartFresh(_gameData->currentLevelName);
        return;
    }
    GameDataUtility::LoadGamePlayDataFromJSON(level);
}

void GameSceneInitializer::StartFresh(const std::string& levelName) {
    if (GameDataUtility::LoadLevel(levelName)) return;
    const auto& names = _gameData->gameLevelsNames;
    if (names.empty() || names.front() == levelName) {
        engine::Log::Error("GameSceneInitializer: level \"" + levelName + "\" cannot be started");
        return;
    }
    engine::Log::Error("GameSceneInitializer: level \"" + levelName + "\" is gone; starting \"" + names.front() +
                       "\" instead");
    _gameData->currentLevelName = names.front();
    GameDataUtility::LoadLevel(names.front());
}
