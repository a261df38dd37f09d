#include "play/GameSceneInitializer.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "play/PlayContextBuilder.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"

void GameSceneInitializer::Awake() { PrepareClassicLevel(); }

void GameSceneInitializer::PrepareClassicLevel() {
    _gameData = &GameData::Shared();
    GameDataUtility::LoadGameDataFromJSON(*_gameData);
    if (_gameData->gameLevelsNames.empty()) {
        engine::Log::Error("GameSceneInitializer: no classic levels are listed; nothing to play");
        return;
    }
    if (RepairCurrentLevelName()) SaveRepairedRecord();

    GameplayData& level = ContextFor(playContext, gameObject()).level;
    bool unusable = false;
    GameDataUtility::LoadGamePlayDataFromJSON(level, &unusable);
    if (unusable) {
        engine::Log::Error("GameSceneInitializer: the saved level state cannot be played; \"" +
                           _gameData->currentLevelName + "\" starts fresh");
        StartFresh(_gameData->currentLevelName);
        return;
    }
    if (level.levelName != _gameData->currentLevelName) {
        StartFresh(_gameData->currentLevelName);
        return;
    }
    GameDataUtility::LoadGamePlayDataFromJSON(level);
}

std::string GameSceneInitializer::LevelForProgress(const GameData& gameData) {
    const auto& names = gameData.gameLevelsNames;
    if (names.empty()) return {};
    // One level per completion from the first, wrapping after the last, as
    // GameData::UserCompletedLevel moves on.
    const auto completed = static_cast<std::size_t>(std::max(gameData.LevelsCompleted, 1) - 1);
    return names[completed % names.size()];
}

bool GameSceneInitializer::RepairCurrentLevelName() {
    const auto& names = _gameData->gameLevelsNames;
    const std::string& current = _gameData->currentLevelName;
    if (std::ranges::find(names, current) != names.end()) return false;
    const std::string repaired = LevelForProgress(*_gameData);
    if (!current.empty())
        engine::Log::Error("GameSceneInitializer: \"" + current + "\" is no classic level; level " +
                           std::to_string(_gameData->LevelsCompleted) + ", \"" + repaired + "\", is current instead");
    _gameData->currentLevelName = repaired;
    return true;
}

void GameSceneInitializer::SaveRepairedRecord() {
    // The repair must outlast this scene even if it is never left cleanly.
    if (!GameDataUtility::SaveGameData(*_gameData))
        engine::Log::Warning("GameSceneInitializer: the repaired player record stays in memory until the next save");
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
    SaveRepairedRecord();
}
