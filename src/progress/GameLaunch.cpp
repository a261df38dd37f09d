/*
 * Looks the scene name up before the run-once launch steps, so an unknown name costs a logged
 * error and a later call can still run them.
 */
#include "progress/GameLaunch.h"

#include "engine/app/LaunchSteps.h"
#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"

bool GameLaunch::RunStepsThenLoad(const std::string& firstScene) {
    engine::SceneManager& scenes = engine::SceneManager::Instance();
    if (!scenes.IsRegistered(firstScene)) {
        engine::Log::Error("launch: no scene named \"" + firstScene + "\"");
        return false;
    }
    engine::LaunchSteps::RunOnce();
    return scenes.LoadSceneNow(firstScene);
}
