#include "progress/GameLaunch.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/LaunchSteps.h"
#include "engine/platform/Log.h"

bool GameLaunch::RunStepsThenLoad(const std::string& firstScene) {
    engine::SceneManager& scenes = engine::SceneManager::Instance();
    if (!scenes.IsRegistered(firstScene)) {
        engine::Log::Error("launch: no scene named \"" + firstScene + "\"");
        return false;
    }
    engine::LaunchSteps::RunOnce();
    return scenes.LoadSceneNow(firstScene);
}
