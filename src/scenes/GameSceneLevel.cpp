#include "scenes/GameSceneLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "play/BackgroundManager.h"
#include "play/EndOfTheLevelAnimationManager.h"
#include "play/GameManager.h"
#include "play/GameSceneBackButton.h"
#include "play/GameSceneInitializer.h"
#include "play/GameSceneSoundManager.h"
#include "play/InGameDataManager.h"
#include "play/OpeniningAnimation.h"
#include "play/StarParticleEmitterManager.h"
#include "play/WordFoundStarAniamationManager.h"
#include "scenes/GameScene.h"
#include "scenes/fx/PlayFxTemplates.h"

namespace names = GameSceneNames;

void AddClassicLevelSetup(engine::Scene& scene) {
    // The first object of the scene: its Awake chooses and loads (or resumes)
    // the level before any other component of the scene wakes.
    scene.CreateObject("LevelSetup").AddComponent<GameSceneInitializer>();
}

void AttachClassicLevel(GameSceneObjects& o) {
    // The background the player's progress calls for, over the layout's backdrop.
    auto& background = o.background->AddComponent<BackgroundManager>();
    background.backgrounds = BackgroundManager::ShippedBackgrounds();
    background.changeBackgroundEveryXLevels = 5;

    // Stars fly from the found word to the counter's star, which bursts as they land.
    engine::GameObject* counterIcon = o.starCounter->FindChild(names::Icon);
    auto& stars = o.effects->AddComponent<WordFoundStarAniamationManager>();
    stars.finalAniamtionPosition = counterIcon ? counterIcon : o.starCounter;
    if (engine::GameObject* burst = engine::Prefabs::Instantiate(PlayFx::kStarParticleBurst, *stars.finalAniamtionPosition))
        burst->AddComponent<StarParticleEmitterManager>().starAnimationManager = &stars;

    // The controller after everything that must judge a release before it.
    engine::GameObject& managers = *o.managers;
    managers.AddComponent<GameManager>();
    managers.AddComponent<InGameDataManager>();
    auto& ending = managers.AddComponent<EndOfTheLevelAnimationManager>();
    ending.starAnimationManager = &stars;
    managers.AddComponent<GameSceneSoundManager>();
    auto& opening = managers.AddComponent<OpeniningAnimation>();
    for (const char* path : {"Canvas/SafeArea/TopBar", "Canvas/SafeArea/Title", "Canvas/SafeArea/GridArea/GridPanel",
                             "Canvas/SafeArea/WordListPanel"})
        if (engine::GameObject* popIn = o.canvas->GetScene().FindByPath(path)) opening.objectsToPopIn.emplace_back(popIn);

    o.backButton->AddComponent<GameSceneBackButton>().button = o.backButton->GetComponent<engine::Button>();
}
