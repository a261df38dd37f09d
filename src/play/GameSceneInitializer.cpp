/*
 * Settles which classic level is current and brings its state into the play context. The player
 * record is loaded and repaired first, since the saved level state is judged against the record's
 * current level name. A state that is playable and carries that name is resumed; otherwise the
 * level is loaded afresh, with the first level of the list as the fallback.
 */
#include "play/GameSceneInitializer.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "play/PlayContextBuilder.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"

void GameSceneInitializer::Awake() { PrepareClassicLevel(); }

void GameSceneInitializer::PrepareClassicLevel() {
    _gameData = &GameData::Shared();
    GameDataUtility::LoadGameDataFromJSON(*_gameData);
    ClassicProgress& progress = _gameData->Classic();
    // Checked before the repair, which needs at least one listed level to choose from.
    if (progress.gameLevelsNames().empty()) {
        engine::Log::Error("GameSceneInitializer: no classic levels are listed; nothing to play");
        return;
    }
    if (RepairCurrentLevelName()) SaveRepairedRecord();

    GameplayData& level = ContextFor(playContext, gameObject()).level;
    bool unusable = false;
    GameDataUtility::LoadGamePlayDataFromJSON(level, &unusable);
    // Tested before the name, because an unplayable state may still carry the current level's name
    // and would otherwise pass for a resume.
    if (unusable) {
        engine::Log::Error("GameSceneInitializer: the saved level state cannot be played; \"" +
                           progress.currentLevelName() + "\" starts fresh");
        StartFresh(progress.currentLevelName());
        return;
    }
    if (level.levelName != progress.currentLevelName()) {
        StartFresh(progress.currentLevelName());
        return;
    }
    GameDataUtility::LoadGamePlayDataFromJSON(level);
}

bool GameSceneInitializer::RepairCurrentLevelName() {
    ClassicProgress& progress = _gameData->Classic();
    if (progress.Lists(progress.currentLevelName())) return false;
    const std::string repaired = progress.LevelAtProgress();
    // A name that is present but unlisted is logged; an empty one is replaced silently.
    if (!progress.currentLevelName().empty())
        engine::Log::Error("GameSceneInitializer: \"" + progress.currentLevelName() + "\" is no classic level; level " +
                           std::to_string(progress.LevelsCompleted()) + ", \"" + repaired + "\", is current instead");
    progress.SetCurrentLevelName(repaired);
    return true;
}

void GameSceneInitializer::SaveRepairedRecord() {
    // The repair must outlast this scene even if it is never left cleanly.
    if (!GameDataUtility::SaveGameData(*_gameData))
        engine::Log::Warning("GameSceneInitializer: the repaired player record stays in memory until the next save");
}

void GameSceneInitializer::StartFresh(const std::string& levelName) {
    if (GameDataUtility::LoadLevel(levelName)) return;
    ClassicProgress& progress = _gameData->Classic();
    const std::vector<std::string>& names = progress.gameLevelsNames();
    // There is no other level to try when the list is empty or its first level is the one that
    // just failed. With A, B and C listed and C missing, A is started; with A missing, this stops
    // instead of loading A again.
    if (names.empty() || names.front() == levelName) {
        engine::Log::Error("GameSceneInitializer: level \"" + levelName + "\" cannot be started");
        return;
    }
    engine::Log::Error("GameSceneInitializer: level \"" + levelName + "\" is gone; starting \"" + names.front() +
                       "\" instead");
    progress.SetCurrentLevelName(names.front());
    GameDataUtility::LoadLevel(progress.currentLevelName());
    SaveRepairedRecord();
}
