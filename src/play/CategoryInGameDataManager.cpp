/*
 * Redirects the progress keeper's completion and save steps to the selected category. A completion
 * advances the category in memory first and then starts a background save, so the files are
 * written with the new position. Both save methods write the game data even when no category is
 * selected, and add the category's file only when one is.
 */
#include "play/CategoryInGameDataManager.h"

#include "engine/base/Log.h"
#include "play/PlayContextBuilder.h"
#include "progress/Category.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"

void CategoryInGameDataManager::UsedDidCompleteLevel() {
    Category* category = _gameData->Modes().currentSelectedCategory();
    if (!category) {
        engine::Log::Error("CategoryInGameDataManager: a level was completed with no category selected");
        return;
    }
    category->UsedDidCompleteLevel(Play().level.levelName);
    SaveGameDataInBackground();
}

void CategoryInGameDataManager::SaveGameData() {
    GameDataUtility::SaveGameData(*_gameData);
    if (const Category* category = _gameData->Modes().currentSelectedCategory())
        GameDataUtility::SaveCategoryData(*category);
}

void CategoryInGameDataManager::SaveGameDataInBackground() {
    GameDataUtility::SaveGameDataInBackground(*_gameData);
    if (const Category* category = _gameData->Modes().currentSelectedCategory())
        GameDataUtility::SaveCategoryDataInBackground(*category);
}
