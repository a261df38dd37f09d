#include "scenes/GameSceneLevel.h"

#include "ads/BannerManager.h"
#include "ads/InterstitialAdManager.h"
#include "ads/StoreRewardAdsHandler.h"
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
#include "play/PlayContext.h"
#include "play/modes/PlayMode.h"
#include "play/StarLabelManager.h"
#include "play/StarParticleEmitterManager.h"
#include "play/TitleLabelManager.h"
#include "play/analytics/GameSceneAnalyticsManager.h"
#include "play/WordCrosserManager.h"
#include "play/WordFoundStarAniamationManager.h"
#include "play/WordsDisplayer.h"
#include "scenes/GameScene.h"
#include "scenes/PlaySceneShared.h"
#include "scenes/fx/PlayFxTemplates.h"

namespace names = GameSceneNames;

void AddClassicLevelSetup(engine::Scene& scene, const std::shared_ptr<PlayContext>& play) {
    // Made before the layout: its Awake chooses and loads (or resumes) the
    // level before any other component of the scene wakes (only the context's
    // holder comes first, and it does nothing then).
    scene.CreateObject("LevelSetup").AddComponent<GameSceneInitializer>().playContext = play;
}

void AddShippedBackgrounds(engine::GameObject& object) {
    auto& background = object.AddComponent<BackgroundManager>();
    background.backgrounds = BackgroundManager::ShippedBackgrounds();
    background.changeBackgroundEveryXLevels = 5;
}

void AttachClassicLevel(GameSceneObjects& o, const std::shared_ptr<PlayContext>& play) {
    AttachLevel(o, play,
                {.addBackground = AddShippedBackgrounds,
                 .addKeeper = [](engine::GameObject& managers) -> InGameDataManager& {
                     return managers.AddComponent<InGameDataManager>();
                 },
                 .addAnalytics = [](engine::GameObject& managers) -> GameSceneAnalyticsManager& {
                     return managers.AddComponent<GameSceneAnalyticsManager>();
                 }});
}

void AttachLevel(GameSceneObjects& o, const std::shared_ptr<PlayContext>& play, const LevelVariant& variant) {
    const std::shared_ptr<const PlayContext> context = play;

    // Subscription order matters: the bar judges a release before the
    // controller records the word, so the selection comes first.
    auto& bar = o.lineDrawer->AddComponent<LineDrawer>();
    bar.level = &play->level;
    play->bar = &bar;
    o.lineDrawer->AddComponent<LineDrawerColorPalletManager>().level = &play->level;
    o.wordComposer->AddComponent<WordComposer>().level = &play->level;
    o.managers->AddComponent<InputManager>();

    // Labels of the level: theme, number, stars.
    o.title->AddComponent<TitleLabelManager>().playContext = context;
    o.levelNumber->AddComponent<NumberOfLevelsLabelManager>().playContext = context;
    auto& starLabel = o.starCounter->AddComponent<StarLabelManager>();
    starLabel.playContext = context;

    // The background the player's progress calls for, over the layout's backdrop.
    if (variant.addBackground) variant.addBackground(*o.background);

    // Stars fly from the found word to the counter's star, which bursts as they land.
    engine::GameObject* counterIcon = o.starCounter->FindChild(names::Icon);
    auto& stars = o.effects->AddComponent<WordFoundStarAniamationManager>();
    stars.playContext = context;
    stars.finalAniamtionPosition = counterIcon ? counterIcon : o.starCounter;
    if (engine::GameObject* burst = engine::Prefabs::Instantiate(PlayFx::kStarParticleBurst, *stars.finalAniamtionPosition))
        burst->AddComponent<StarParticleEmitterManager>().starAnimationManager = &stars;
    starLabel.starAnimation = &stars;

    // The controller after everything that must judge a release before it.
    engine::GameObject& managers = *o.managers;
    (variant.addController ? variant.addController(managers) : managers.AddComponent<GameManager>()).playContext =
        context;
    if (variant.addKeeper) variant.addKeeper(managers).playContext = context;
    auto& ending = managers.AddComponent<EndOfTheLevelAnimationManager>();
    ending.playContext = context;
    ending.starAnimationManager = &stars;
    auto& sounds = managers.AddComponent<GameSceneSoundManager>();
    sounds.playContext = context;
    sounds.starAnimationManager = &stars;
    managers.AddComponent<VibrationManager>();
    (variant.addAnalytics ? variant.addAnalytics(managers) : managers.AddComponent<GameSceneAnalyticsManager>())
        .playContext = context;
    auto& opening = managers.AddComponent<OpeniningAnimation>();
    for (engine::GameObject* popIn : {o.topBar, o.title, o.gridPanel, o.wordListPanel})
        if (popIn) opening.objectsToPopIn.emplace_back(popIn);

    // The on-screen button asks; the back key and the answers are the routers' (below).
    auto& back = o.backButton->AddComponent<GameSceneBackButton>();
    back.button = o.backButton->GetComponent<engine::Button>();
    back.playContext = context;

    // The word list after the grid, then its crosser, then the restore of a
    // resumed level's finds (each needs the one before it at Start).
    if (variant.addWordList) {
        variant.addWordList(o, play);
    } else {
        auto& words = o.wordList->AddComponent<WordsDisplayer>();
        words.playContext = context;
        for (engine::GameObject* row : o.wordRows) words.lines.emplace_back(row);
        auto& crosser = managers.AddComponent<WordCrosserManager>();
        auto& restore = managers.AddComponent<GridWordsRestored>();
        restore.playContext = context;
        restore.wordCrosser = &crosser;
    }

    // Advertising: pacing at the scene's start, the banner after the opening
    // (beside the space measure it reads), the ads notice's answer, coins for an ad.
    managers.AddComponent<InterstitialAdManager>().levelsForThisMode = play->mode->LevelsBeforeInterstitial();
    auto& banner = managers.AddComponent<BannerManager>();
    if (o.wordListPanel) banner.wordListPanel = &o.wordListPanel->transform();
    if (engine::GameObject* area = o.safeArea ? o.safeArea->FindChild(names::GridArea) : nullptr)
        banner.tableArea = &area->transform();
    AttachRoutersAndQuestions(managers, back, *play);
    managers.AddComponent<StoreRewardAdsHandler>();
}
