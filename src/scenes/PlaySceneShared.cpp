#include "scenes/PlaySceneShared.h"

#include "audio/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "grid/InputManager.h"
#include "grid/LineDrawer.h"
#include "grid/LineDrawerColorPalletManager.h"
#include "grid/WordComposer.h"
#include "home/BackButton.h"
#include "home/PopupEventHandler.h"
#include "play/EndOfTheLevelAnimationManager.h"
#include "play/GameSceneBackButton.h"
#include "play/GameSceneSoundManager.h"
#include "play/NumberOfLevelsLabelManager.h"
#include "play/OpeniningAnimation.h"
#include "play/PlayContext.h"
#include "play/StarLabelManager.h"
#include "play/StarParticleEmitterManager.h"
#include "play/TitleLabelManager.h"
#include "play/WordFoundStarAniamationManager.h"
#include "play/modes/PlayMode.h"
#include "prompts/NotificationShowPopupManager.h"
#include "prompts/ShowInAppReviewManager.h"
#include "scenes/GameScene.h"
#include "scenes/fx/PlayFxTemplates.h"

namespace names = GameSceneNames;

void AttachBeforeController(GameSceneObjects& o, const std::shared_ptr<PlayContext>& play) {
    const std::shared_ptr<const PlayContext> context = play;
    auto& bar = o.lineDrawer->AddComponent<LineDrawer>();
    bar.level = &play->level;
    play->bar = &bar;
    o.lineDrawer->AddComponent<LineDrawerColorPalletManager>().level = &play->level;
    o.wordComposer->AddComponent<WordComposer>().level = &play->level;
    o.managers->AddComponent<InputManager>();

    o.title->AddComponent<TitleLabelManager>().playContext = context;
    o.levelNumber->AddComponent<NumberOfLevelsLabelManager>().playContext = context;
    auto& starLabel = o.starCounter->AddComponent<StarLabelManager>();
    starLabel.playContext = context;

    engine::GameObject* counterIcon = o.starCounter->FindChild(names::Icon);
    auto& stars = o.effects->AddComponent<WordFoundStarAniamationManager>();
    stars.playContext = context;
    stars.finalAniamtionPosition = counterIcon ? counterIcon : o.starCounter;
    if (engine::GameObject* burst = engine::Prefabs::Instantiate(PlayFx::kStarParticleBurst, *stars.finalAniamtionPosition))
        burst->AddComponent<StarParticleEmitterManager>().starAnimationManager = &stars;
    starLabel.starAnimation = &stars;
}

void AttachAfterController(GameSceneObjects& o, const std::shared_ptr<PlayContext>& play) {
    const std::shared_ptr<const PlayContext> context = play;
    engine::GameObject& managers = *o.managers;
    auto* stars = o.effects->GetComponent<WordFoundStarAniamationManager>();
    auto& ending = managers.AddComponent<EndOfTheLevelAnimationManager>();
    ending.playContext = context;
    ending.starAnimationManager = stars;
    auto& sounds = managers.AddComponent<GameSceneSoundManager>();
    sounds.playContext = context;
    sounds.starAnimationManager = stars;
    managers.AddComponent<VibrationManager>();
    auto& opening = managers.AddComponent<OpeniningAnimation>();
    for (engine::GameObject* popIn : {o.topBar, o.title, o.gridPanel, o.wordListPanel})
        if (popIn) opening.objectsToPopIn.emplace_back(popIn);

    auto& back = o.backButton->AddComponent<GameSceneBackButton>();
    back.button = o.backButton->GetComponent<engine::Button>();
    back.playContext = context;
    AttachRoutersAndQuestions(managers, back, *play);
}

void AttachRoutersAndQuestions(engine::GameObject& managers, GameSceneBackButton& back, const PlayContext& play,
                               bool questions) {
    back.listenToBackKey = false;
    back.routeAnswers = false;
    managers.AddComponent<PopupEventHandler>().leaveDestination = play.mode->LeaveDestination();
    managers.AddComponent<BackButton>().action = BackButton::Action::AskToLeaveLevel;
    if (!questions) return;
    managers.AddComponent<NotificationShowPopupManager>().asksFirstTime = play.mode->AsksAboutRemindersFirst();
    managers.AddComponent<ShowInAppReviewManager>().arcadeRules = play.mode->AsksForRatingOnce();
}
