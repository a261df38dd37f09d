// "MultiplayerScene": the match against the bot (see MultiplayerScene.h).
#include "scenes/MultiplayerScene.h"

#include <memory>

#include "ads/BannerManager.h"
#include "audio/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "grid/InputManager.h"
#include "grid/LineDrawer.h"
#include "grid/WordComposer.h"
#include "match/MultiplayerBackgroundManager.h"
#include "match/MultiplayerBotLineDrawer.h"
#include "match/MultiplayerBotManager.h"
#include "match/MultiplayerEndOfTheLevelAnimationManager.h"
#include "match/MultiplayerGameManager.h"
#include "match/MultiplayerGameSceneInitializer.h"
#include "match/MultiplayerLineDrawerColorPallerManager.h"
#include "match/MultiplayerSoundManager.h"
#include "match/MultiplayerStarLabelManager.h"
#include "match/MultiplayerWordFoundStarAnimationManager.h"
#include "match/MultyplayerUIInfoBoxesManager.h"
#include "play/BackgroundManager.h"
#include "play/GameSceneBackButton.h"
#include "scenes/PlaySceneShared.h"
#include "play/InGameDataManager.h"
#include "play/OpeniningAnimation.h"
#include "play/PlayContext.h"
#include "play/PlayContextBuilder.h"
#include "play/StarParticleEmitterManager.h"
#include "play/WordCrosserManager.h"
#include "play/WordFoundStarAniamationManager.h"
#include "play/WordsDisplayer.h"
#include "play/analytics/GameSceneAnalyticsManager.h"
#include "play/modes/MatchPlayMode.h"
#include "progress/Constants.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneParts.h"
#include "scenes/fx/PlayFxTemplates.h"
#include "scenes/popups/MatchLook.h"
#include "scenes/popups/PopupLook.h"

namespace {

namespace names = GameSceneNames;
namespace matchnames = MultiplayerSceneNames;

// Used twice: between the back button's space and the player's box, and between the two boxes.
constexpr float kBoxGap = 20;

// Borrowed pointers into the top bar. BuildBoxes fills both before returning, and AttachMatch uses
// them without a null check.
struct MatchBoxes {
    engine::GameObject* player = nullptr;
    engine::GameObject* bot = nullptr;
};

// The two boxes across the top bar, right of the back button; the parts of
// the classic header a match has no use for (the hint and hidden-words bar
// among them) are switched off.
MatchBoxes BuildBoxes(GameSceneObjects& o) {
    // A generated match table has no hidden words, and the race has no letter hints.
    for (engine::GameObject* unused : {o.levelNumber, o.starCounter, o.title, o.helpBar})
        if (unused) unused->SetActive(false);
    // Found by name under the top bar, so a layout without this button is accepted, while the top
    // bar itself must exist.
    if (engine::GameObject* coins = o.topBar->FindChild("CoinsForAdButton")) coins->SetActive(false);

    const float height = gamescene::kTopBarHeight;
    // Keeps a square as wide as the bar is high for the back button, then one gap.
    const float left = height + kBoxGap;
    // Splits what is left between two equal boxes, so that left + width + gap + width equals the
    // bar's inner width. With a height of 120 and a margin of 40, for example, left is 140 and
    // each box is (1080 - 80 - 140 - 20) / 2 = 420, and 140 + 420 + 20 + 420 = 1000 = 1080 - 80.
    const float width = (1080 - 2 * gamescene::kSideMargin - left - kBoxGap) / 2;
    MatchBoxes boxes;
    boxes.player = &popuplook::Pinned(*o.topBar, matchnames::PlayerBox, {0, 0.5f}, {left, 0}, {width, height});
    boxes.bot = &popuplook::Pinned(*o.topBar, matchnames::BotBox, {0, 0.5f}, {left + width + kBoxGap, 0}, {width, height});
    auto& playerUi = matchlook::PlayerBox(*boxes.player, height, true);
    auto& botUi = matchlook::PlayerBox(*boxes.bot, height, true);
    // From here to the end of the function this local hides the namespace alias of the same name.
    auto& names = o.managers->AddComponent<MultyplayerUIInfoBoxesManager>();
    names.playerInfoBox = &playerUi;
    names.botInfoBox = &botUi;
    return boxes;
}

// Where a side's stars fly to: the icon inside the box's star counter. If the counter or its icon
// is missing, the box itself is the target, so the result is always a usable object.
engine::GameObject& StarTarget(engine::GameObject& box) {
    engine::GameObject* stars = box.FindChild(matchnames::Stars);
    engine::GameObject* icon = stars ? stars->FindChild(names::Icon) : nullptr;
    return icon ? *icon : box;
}

void AttachMatch(GameSceneObjects& o, const std::shared_ptr<PlayContext>& play) {
    // A read-only view of the same context for the components. The writable pointer is kept for
    // what must change it or point into it, such as the bar below.
    const std::shared_ptr<const PlayContext> context = play;
    const MatchBoxes boxes = BuildBoxes(o);

    // The player's bar judges a release before the controller records the
    // word; the bot's bar shares the layer and follows only the bot.
    auto& bar = o.lineDrawer->AddComponent<LineDrawer>();
    // The address of a member inside the context, not a copy. Both bar drawers and the word
    // composer are given the same one, so the context has to outlive them.
    bar.level = &play->level;
    // Publishes the player's bar in the context; the bot's bar is not recorded there.
    play->bar = &bar;
    o.lineDrawer->AddComponent<MultiplayerBotLineDrawer>().level = &play->level;
    o.lineDrawer->AddComponent<MultiplayerLineDrawerColorPallerManager>();
    o.wordComposer->AddComponent<WordComposer>().level = &play->level;
    o.managers->AddComponent<InputManager>();

    auto& background = o.background->AddComponent<MultiplayerBackgroundManager>();
    background.backgrounds = BackgroundManager::ShippedBackgrounds();

    // Each side's stars fly to its own counter, which bursts as they land.
    auto& stars = o.effects->AddComponent<WordFoundStarAniamationManager>();
    stars.playContext = context;
    stars.finalAniamtionPosition = &StarTarget(*boxes.player);
    auto& botStars = o.effects->AddComponent<MultiplayerWordFoundStarAnimationManager>();
    botStars.playContext = context;
    botStars.finalAniamtionPosition = &StarTarget(*boxes.bot);
    // The two managers have different types, so the casts give the list one common pointer type;
    // without them its element type could not be deduced. The burst is created under each side's
    // own target, which must therefore be set before this loop. If the prefab yields nothing, that
    // side goes without a burst.
    for (FoundWordAnimationManagerBase* animation : {static_cast<FoundWordAnimationManagerBase*>(&stars),
                                                     static_cast<FoundWordAnimationManagerBase*>(&botStars)})
        if (engine::GameObject* burst =
                engine::Prefabs::Instantiate(PlayFx::kStarParticleBurst, *animation->finalAniamtionPosition))
            burst->AddComponent<StarParticleEmitterManager>().starAnimationManager = animation;
    // The counter sits on the "Stars" child, which PlayerBox must have made in both boxes. Each
    // count is paired with the animation of its own side, so keep the two pairs uncrossed.
    auto& playerCount = boxes.player->FindChild(matchnames::Stars)->AddComponent<MultiplayerStarLabelManager>();
    playerCount.playContext = context;
    playerCount.starAnimation = &stars;
    auto& botCount = boxes.bot->FindChild(matchnames::Stars)->AddComponent<MultiplayerBotStarLabelManager>();
    botCount.playContext = context;
    botCount.starAnimation = &botStars;

    // The controller after everything that must judge a release before it.
    engine::GameObject& managers = *o.managers;
    managers.AddComponent<MultiplayerGameManager>().playContext = context;
    managers.AddComponent<MultiplayerBotManager>().playContext = context;
    managers.AddComponent<InGameDataManager>().playContext = context;
    // The ending and the sounds concern both sides, so they get both star animations, unlike the
    // counters.
    auto& ending = managers.AddComponent<MultiplayerEndOfTheLevelAnimationManager>();
    ending.playContext = context;
    ending.starAnimationManager = &stars;
    ending.botStarAnimationManager = &botStars;
    auto& sounds = managers.AddComponent<MultiplayerSoundManager>();
    sounds.playContext = context;
    sounds.starAnimationManager = &stars;
    sounds.botStarAnimationManager = &botStars;
    managers.AddComponent<VibrationManager>();
    managers.AddComponent<GameSceneAnalyticsManager>().playContext = context;
    auto& opening = managers.AddComponent<OpeniningAnimation>();
    // Panels the layout did not make are skipped, so the opening animation gets no null entries.
    for (engine::GameObject* popIn : {o.topBar, o.gridPanel, o.wordListPanel})
        if (popIn) opening.objectsToPopIn.emplace_back(popIn);

    // The on-screen button asks; the back key and the answers are the routers' (below).
    auto& back = o.backButton->AddComponent<GameSceneBackButton>();
    // The layout has already put a Button on this object; it is looked up here, not added.
    back.button = o.backButton->GetComponent<engine::Button>();
    back.playContext = context;
    back.listenToBackKey = false;
    back.routeAnswers = false;

    // The word list after the grid, then its crosser (it crosses off the
    // bot's finds too).
    auto& words = o.wordList->AddComponent<WordsDisplayer>();
    words.playContext = context;
    // The rows go in the order the layout made them, which sets the order of the display's lines.
    for (engine::GameObject* row : o.wordRows) words.lines.emplace_back(row);
    managers.AddComponent<WordCrosserManager>();

    auto& banner = managers.AddComponent<BannerManager>();
    if (o.wordListPanel) banner.wordListPanel = &o.wordListPanel->transform();
    // Safe when there is no safe area or no grid area: the banner's table area is then left unset.
    if (engine::GameObject* area = o.safeArea ? o.safeArea->FindChild(names::GridArea) : nullptr)
        banner.tableArea = &area->transform();
    // With false, just the popup router and the back key are added.
    AttachRoutersAndQuestions(managers, back, *play, false);
}

}  // namespace

// The mode object is made once, here at registration, while the callback assembles a scene around
// the context it is given. In it the layout must come before AttachMatch, which mostly adds
// components to the objects the layout returns.
void RegisterMultiplayerScene() {
    RegisterPlayScene(Constants::MULTIPLAYER_SCENE, std::make_shared<MatchPlayMode>(),
                      [](engine::Scene& scene, const std::shared_ptr<PlayContext>& play) {
                          // Made first: its Awake generates the level before anything else wakes.
                          scene.CreateObject("LevelSetup").AddComponent<MultiplayerGameSceneInitializer>().playContext =
                              play;
                          GameSceneObjects objects = BuildGameSceneLayout(scene, *play);
                          AttachMatch(objects, play);
                      });
}
