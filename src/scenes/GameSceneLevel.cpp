#include "scenes/GameSceneLevel.h"

#include "audio/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "grid/InputManager.h"
#include "grid/LineDrawer.h"
#include "grid/LineDrawerColorPalletManager.h"
#include "grid/WordComposer.h"
#include "play/BackgroundManager.h"
#include "play/EndOfTheLevelAnimationManager.h"
#include "play/GameManager.h"
#include "play/GameSceneBackButton.h"
#include "play/GameSceneInitializer.h"
#include "play/GameSceneSoundManager.h"
#include "play/GridWordsRestored.h"
#include "play/InGameDataManager.h"
#include "play/NumberOfLevelsLabelManager.h"
#include "play/OpeniningAnimation.h"
#include "play/StarLabelManager.h"
#include "play/StarParticleEmitterManager.h"
#include "play/TitleLabelManager.h"
#include "play/WordCrosserManager.h"
#include "play/WordFoundStarAniamationManager.h"
#include "play/WordsDisplayer.h"
#include "scenes/GameScene.h"
#include "scenes/fx/PlayFxTemplates.h"

namespace names = GameSceneNames;

void AddClassicLevelSetup(engine::Scene& scene) {
    // The first object of the scene: its Awake chooses and loads (or resumes)
    // the level before any other component of the scene wakes.
    scene.CreateObject("LevelSetup").AddComponent<GameSceneInitializer>();
}

void AttachClassicLevel(GameSceneObjects& o) {
    // Subscription order matters: the bar judges a release before the
    // controller records the word, so the selection comes first.
    o.lineDrawer->AddComponent<LineDrawer>();
    o.lineDrawer->AddComponent<LineDrawerColorPalletManager>();
    o.wordComposer->AddComponent<WordComposer>();
    o.managers->AddComponent<InputManager>();

    // Labels of the level: theme, number, stars.
    o.title->AddComponent<TitleLabelManager>();
    o.levelNumber->AddComponent<NumberOfLevelsLabelManager>();
    auto& starLabel = o.starCounter->AddComponent<StarLabelManager>();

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
    starLabel.starAnimation = &stars;

    // The controller after everything that must judge a release before it.
    engine::GameObject& managers = *o.managers;
    managers.AddComponent<GameManager>();
    managers.AddComponent<InGameDataManager>();
    auto& ending = managers.AddComponent<EndOfTheLevelAnimationManager>();
    ending.starAnimationManager = &stars;
    managers.AddComponent<GameSceneSoundManager>();
    managers.AddComponent<VibrationManager>();
    auto& opening = managers.AddComponent<OpeniningAnimation>();
    for (const char* path : {"Canvas/SafeArea/TopBar", "Canvas/SafeArea/Title", "Canvas/SafeArea/GridArea/GridPanel",
                             "Canvas/SafeArea/WordListPanel"})
        if (engine::GameObject* popIn = o.canvas->GetScene().FindByPath(path)) opening.objectsToPopIn.emplace_back(popIn);

    o.backButton->AddComponent<GameSceneBackButton>().button = o.backButton->GetComponent<engine::Button>();

    // The word list after the grid, then its crosser, then the restore of a
    // resumed level's finds (each needs the one before it at Start).
    auto& words = o.wordList->AddComponent<WordsDisplayer>();
    for (engine::GameObject* row : o.wordRows) words.lines.emplace_back(row);
    managers.AddComponent<WordCrosserManager>();
    managers.AddComponent<GridWordsRestored>();
}
