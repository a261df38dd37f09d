#include "progress/GameLaunch.h"

#include "engine/app/LaunchSteps.h"
#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Preferences.h"

bool GameLaunch::RunStepsThenLoad(const std::string& firstScene) {
    engine::SceneManager& scenes = engine::SceneManager::Instance();
    if (!scenes.IsRegistered(firstScene)) {
        engine::Log::Error("launch: no scene named \"" + firstScene + "\"");
        return false;
    }
    // The steps and the first scene set several preferences: one write for all.
    engine::Preferences::WriteBatch batch(engine::Preferences::Shared());
    engine::LaunchSteps::RunOnce();
    return scenes.LoadSceneNow(firstScene);
}
