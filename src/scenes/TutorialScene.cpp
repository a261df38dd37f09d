// "TutorialScene": the arcade's introduction. The "GameScene" layout playing
// the language's tutorial level with the full word list, and a pointing hand
// over the table showing how to drag across the tutorial word:
//
//   Effects / TutorialHand     Image (our own drawing), TutorialHandAniamation, TutorialHandManager
//
// Its controller is TutorialManager: the end marks the tutorial done and goes
// on into the arcade. No progress keeper: the tutorial is no classic level,
// so it neither advances the classic sequence nor writes "levelData.json".
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/render/SvgLibrary.h"
#include "engine/ui/Image.h"
#include "play/PlayContext.h"
#include "play/PlayContextBuilder.h"
#include "play/TutorialHand.h"
#include "play/TutorialManager.h"
#include "play/TutorialSceneInitializer.h"
#include "play/modes/TutorialPlayMode.h"
#include "progress/Constants.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLevel.h"

namespace {

constexpr const char* kHandSprite = "Tutorial/Hand";
constexpr engine::Vec2 kHandSize{150, 180};
// The fingertip, as a fraction of the picture from its bottom-left corner.
constexpr engine::Vec2 kFingertip{0.36f, 0.96f};

// A pointing hand: the index finger up, the other fingers folded, a dark outline.
void RegisterHandSprite() {
    engine::Svg::Register(kHandSprite, R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="120" viewBox="0 0 100 120">
<g fill="#FFFFFF" stroke="#2B2949" stroke-width="5" stroke-linejoin="round">
<path d="M28 62 V14 a8 8 0 0 1 16 0 V54 a8 8 0 0 1 16 0 v4 a8 8 0 0 1 16 0 v4 a8 8 0 0 1 16 0 V88 c0 16 -12 28 -30 28 H50 c-14 0 -22 -6 -30 -18 L8 78 a8 8 0 0 1 12 -10 l8 8 Z"/>
</g></svg>)");
}

void AttachTutorialLevel(GameSceneObjects& o, const std::shared_ptr<PlayContext>& play) {
    const std::shared_ptr<const PlayContext> context = play;
    AttachLevel(o, play,
                {.addBackground = {},
                 .addKeeper = {},
                 .addAnalytics = {},
                 .addController = [](engine::GameObject& managers) -> GameManager& {
                     return managers.AddComponent<TutorialManager>();
                 },
                 .addWordList = {}});

    RegisterHandSprite();
    engine::GameObject& hand = o.effects->AddChild("TutorialHand");
    engine::RectTransform& t = hand.transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot(kFingertip);
    t.SetSizeDelta(kHandSize);
    auto& picture = hand.AddComponent<engine::Image>();
    picture.SetSprite(engine::Sprite::FromFile(kHandSprite));
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);  // touches go through to the cells
    auto& animation = hand.AddComponent<TutorialHandAniamation>();
    animation._image = &picture;
    animation.playContext = context;
    hand.AddComponent<TutorialHandManager>().image = &picture;
}

}  // namespace

void RegisterTutorialScene() {
    RegisterPlayScene(Constants::TUTORIAL_SCENE, std::make_shared<TutorialPlayMode>(),
                      [](engine::Scene& scene, const std::shared_ptr<PlayContext>& play) {
                          scene.CreateObject("LevelSetup").AddComponent<TutorialSceneInitializer>().playContext = play;
                          GameSceneObjects objects = BuildGameSceneLayout(scene, *play);
                          AttachTutorialLevel(objects, play);
                          // The introduction teaches the drag alone: no hints or hidden words yet.
                          if (objects.helpBar) objects.helpBar->SetActive(false);
                      });
}
