/*
 * Sorts a press into three cases: tutorial unfinished, arcade scene not registered, or a fresh
 * run.
 */
#include "home/ArcadeGameplayButton.h"

#include "engine/core/SceneManager.h"
#include "home/HomeNavigation.h"
#include "home/HomeUnlocks.h"
#include "progress/ArcadeGameData.h"
#include "progress/Constants.h"

void ArcadeGameplayButton::OnButtonPressed() {
    if (!HomeUnlocks::TutorialCompleted()) {
        HomeNavigation::GoTo(Constants::TUTORIAL_SCENE, kTutorialSeconds);
        return;
    }
    // The run restarts only when the arcade scene is really there to play it.
    if (!engine::SceneManager::Instance().IsRegistered(Constants::ARCADE_SCENE)) {
        // The same navigation call as below, but currentLevelNumber keeps its value, so a scene
        // that is not registered does not cost the run its level.
        HomeNavigation::GoTo(Constants::ARCADE_SCENE, kArcadeSeconds, engine::Color::White());
        return;
    }
    ArcadeGameData::Shared().currentLevelNumber = 1;
    HomeNavigation::GoTo(Constants::ARCADE_SCENE, kArcadeSeconds, engine::Color::White());
}
