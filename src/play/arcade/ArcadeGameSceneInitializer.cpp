/*
 * Sets up an arcade run in two steps: Awake loads the records and generates the level in place, so
 * that components starting later find it filled, and Start marks the arcade as played.
 */
#include "play/arcade/ArcadeGameSceneInitializer.h"

#include "engine/base/Log.h"
#include "play/PlayContextBuilder.h"
#include "progress/ArcadeGameData.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"

void ArcadeGameSceneInitializer::Awake() {
    GameDataUtility::LoadGameDataFromJSON(GameData::Shared());
    // The record follows the run's events from here on.
    ArcadeGameData::Shared();
    GameplayData& level = ContextFor(playContext, gameObject()).level;
    if (!level.GenerateRandomLevelForArcadeMode())
        engine::Log::Error("ArcadeGameSceneInitializer: no arcade level could be generated");
}

void ArcadeGameSceneInitializer::Start() {
    // Set even when no level could be generated, since Awake's failure is only logged.
    PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::PLAYED_ARCADE_MODE, true);
}
