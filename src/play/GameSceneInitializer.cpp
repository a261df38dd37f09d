#include "play/GameSceneInitializer.h"

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "puzzle/GameplayData.h"

void GameSceneInitializer::Awake() { PrepareClassicLevel(); }

void GameSceneInitializer::PrepareClassicLevel() {
    _gameData = &GameData::Shared();
    GameDataUtility::LoadGameDataFromJSON(*_gameData);

    ClassicProgress& progress = _gameData->Classic();
    if (progress.currentLevelName().empty()) {
        if (progress.gameLevelsNames().empty()) {
            engine::Log::Error("GameSceneInitializer: no classic levels are listed; nothing to play");
            return;
        }
        progress.SetCurrentLevelName(progress.gameLevelsNames().front());
        StartFresh(progress.currentLevelName());
        return;
    }

    GameplayData& level = GameplayData::Shared();
    GameDataUtility::LoadGamePlayDataFromJSON(level);
    if (level.levelName != progress.currentLevelName()) {
        StartFresh(progress.currentLevelName());
        return;
    }
    GameDataUtility::LoadGamePlayDataFromJSON(level);
}

void GameSceneInitializer::StartFresh(const std::string& levelName) {
    if (GameDataUtility::LoadLevel(levelName)) return;
    ClassicProgress& progress = _gameData->Classic();
    const std::vector<std::string>& names = progress.gameLevelsNames();
    if (names.empty() || names.front() == levelName) {
        engine::Log::Error("GameSceneInitializer: level \"" + levelName + "\" cannot be started");
        return;
    }
    engine::Log::Error("GameSceneInitializer: level \"" + levelName + "\" is gone; starting \"" + names.front() +
                       "\" instead");
    progress.SetCurrentLevelName(names.front());
    GameDataUtility::LoadLevel(progress.currentLevelName());
}
