#include "play/FailureSaveUtility.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/platform/LaunchSteps.h"
#include "engine/platform/Log.h"
#include "play/InGameDataManager.h"
#include "play/SceneComponentLookup.h"
#include "progress/Constants.h"
#include "progress/GameDataUtility.h"

void FailureSaveUtility::SaveProgress() {
    if (!engine::LaunchSteps::HasRun()) {
        engine::Log::Warning("saves: nothing written, the game stopped before it had read them");
        return;
    }
    // Written straight to disk; saves still queued for writing must be flushed first once there are any.
    const bool record = GameDataUtility::SaveGameData();
    const bool classicLevel = FindComponentInScene<InGameDataManager>() && InGameDataManager::ScenePlaysClassicLevel() &&
                              engine::SceneManager::Instance().ActiveSceneName() != Constants::GAME_CATEGORY_SCENE;
    const bool level = classicLevel && GameDataUtility::SaveLevelData();
    engine::Log::Info(std::string("saves: player record ") + (record ? "written" : "NOT written") +
                      (classicLevel ? std::string(", level ") + (level ? "written" : "NOT written") : std::string()));
}
