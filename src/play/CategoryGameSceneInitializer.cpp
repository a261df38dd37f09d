/*
 * Puts the selected category's current level in place during Awake and acts on the outcome in
 * Start, with prepared_ carrying the answer between them. PrepareCategoryLevel either keeps the
 * level already in the shared record or loads the named one into it.
 */
#include "play/CategoryGameSceneInitializer.h"

#include <string>

#include "engine/base/Log.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/PlayMode.h"
#include "progress/Category.h"
#include "progress/CategoryUtility.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "ui/animations/ScreenTranstion.h"

void CategoryGameSceneInitializer::Awake() { prepared_ = PrepareCategoryLevel(); }

bool CategoryGameSceneInitializer::PrepareCategoryLevel() {
    _gameData = &GameData::Shared();
    CategoryUtility::Categories();
    GameDataUtility::LoadGameDataFromJSON(*_gameData);
    Category* category = _gameData->Modes().currentSelectedCategory();
    if (!category) {
        engine::Log::Error("CategoryGameSceneInitializer: no category is selected; nothing to play");
        return false;
    }
    const std::string levelName = category->CurrentLevelName();
    if (levelName.empty()) {
        engine::Log::Error("CategoryGameSceneInitializer: \"" + category->name() + "\" has no level at position " +
                           std::to_string(category->CurrentLevelIndex()));
        return false;
    }
    GameplayData& level = ContextFor(playContext, gameObject()).level;
    // Both tests are needed: the pointer shows that the category plays from the shared record, and
    // the name shows that this record still holds the wanted level and not one loaded since.
    if (category->currentLevelData() == &level && level.levelName == levelName) return true;
    GameplayData* started = GameDataUtility::LoadLevel(levelName, *category);
    if (!started) return false;  // logged
    // Reached only after a successful load, so a level that failed to load is not set as the
    // category's level in play.
    category->SetCurrentLevelData(started);
    return true;
}

void CategoryGameSceneInitializer::Start() {
    // A scene with nothing to play does not stay on screen.
    if (!prepared_) ScreenTranstion::PerformTransition(ContextFor(playContext, gameObject()).mode->LeaveDestination(), 1.0f);
}
