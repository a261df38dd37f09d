/*
 * Writes the player record, and the level file when a classic level is in play, then waits for the
 * queued saves and logs the outcome.
 */
#include "play/FailureSaveUtility.h"

#include <string>

#include "engine/app/LaunchSteps.h"
#include "engine/base/Log.h"
#include "engine/core/SceneLookup.h"
#include "engine/core/SceneManager.h"
#include "play/InGameDataManager.h"
#include "progress/GameDataUtility.h"

void FailureSaveUtility::SaveProgress() {
    if (!engine::LaunchSteps::HasRun()) {
        engine::Log::Warning("saves: nothing written, the game stopped before it had read them");
        return;
    }
    // Queued behind any find saves still waiting, and on disk before this returns.
    const bool record = GameDataUtility::SaveGameData();
    const engine::Scene* scene = engine::SceneManager::Instance().ActiveScene();
    // Without an active scene or a keeper in it, the level file is left alone.
    const InGameDataManager* keeper = scene ? engine::FindInScene<InGameDataManager>(*scene) : nullptr;
    const bool classicLevel = keeper && keeper->KeepsLevelInPlayFile();
    // Depends on the play mode only: the level is saved even when the record could not be.
    const bool level = classicLevel && GameDataUtility::SaveLevelData();
    GameDataUtility::WaitForSaves();
    engine::Log::Info(std::string("saves: player record ") + (record ? "written" : "NOT written") +
                      (classicLevel ? std::string(", level ") + (level ? "written" : "NOT written") : std::string()));
}
