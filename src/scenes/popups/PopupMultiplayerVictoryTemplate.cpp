// "Popup/PopupMultiplayerVictory": the reward of a won match. A trophy badge,
// the title, the player's coin counter, the pile of coins with its "+ R",
// and two pills: double the reward by an ad, and collect.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisedTextBehaviour.h"
#include "match/PopuoVictoryDubleRewardButton.h"
#include "match/PopupVictoryManager.h"
#include "match/PopupVictoryMultiCoinPileGanedLabelManager.h"
#include "match/PopupVictoryMultiCoinsAnimationManager.h"
#include "match/PopupVictorySoundManager.h"
#include "rewards/CoinLabelAnimationManager.h"
#include "rewards/CoinPileManager.h"
#include "scenes/fx/CoinFlightTemplates.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/PopupManagerCanvasHelper.h"

using namespace popuplook;

namespace {

// Builds the reward popup of a won match and registers it as a prefab. The coin counter and the
// coin pile come from the shared CoinFx helpers, and the counter is made first because the pile is
// given it. The pile's coin animation is then shared with the counter and the sound manager, so
// that they work from the same flight. The popup manager is wired last, with the two buttons and
// the component that holds the pile.
void BuildPopupMultiplayerVictory(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<PopupVictoryManager>();
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, {920, 1240});
    Badge(card, "\uF091");  // trophy

    engine::GameObject& titleObject = FromTop(card, "Title", 122, {800, 96});
    engine::Label& title = Text(titleObject, "", 60, kInk, engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 36, 60);
    titleObject.AddComponent<LocalisedTextBehaviour>().TextKey = LocalisationKeys::Match::MULTI_VICTORY_TITLE;

    engine::GameObject& counter = CoinFx::AddCoinCounter(card, {0, 315}, true);
    CoinPileManager& pile = CoinFx::AddCoinPile(card, counter, {0, 100}, false);
    // The pile's amount label is held by a reference that can be empty; without a label the
    // component is left out and the rest of the popup is still built.
    if (engine::GameObject* amount = pile._numbersOfCoinsGainedLabel.Get())
        amount->AddComponent<PopupVictoryMultiCoinPileGanedLabelManager>();
    CoinPileCoinsAnimation* coins = pile.Coins();
    // The link is made just when the counter carries this component; a counter without it is left
    // as it is.
    if (auto* count = counter.GetComponent<CoinLabelAnimationManager>()) count->_coinPileCoinsAnimationmanager = coins;

    // The doubling pill: its caption over the "+2R" it pays.
    engine::GameObject& doubleObject = FromBottom(card, "ButtonDouble", 274, {560, kButtonHeight});
    PillButton doubling = Pill(doubleObject, "", kSoft, kSoftLip, kAccent);
    auto& plus = doubleObject.AddComponent<PopuoVictoryDubleRewardButton>();
    // No text key is set on this caption: the button's own component gets the label to write the
    // amount. The translated words stand in the separate line below.
    plus._label = &doubling.caption;
    // This line hangs from the top and the pill from the bottom. In a card of 1240 the line ends
    // at 826 and the pill starts at 1240 - 274 - 136 = 830. A new card height moves them apart or
    // over each other unless one of the offsets is changed too.
    engine::GameObject& hint = FromTop(card, "DoubleCaption", 770, {700, 56});
    Text(hint, "", 36, kBody, engine::TextAnchor::MiddleCenter, false)
        .gameObject()
        .AddComponent<LocalisedTextBehaviour>()
        .TextKey = LocalisationKeys::Match::MULTI_VICTORY_DOUBLE;

    // The pill reaches 64 + 136 = 200 above the card's bottom, which leaves 74 units to the
    // doubling pill at 274.
    engine::GameObject& getObject = FromBottom(card, "ButtonGet", 64, {440, kButtonHeight});
    PillButton get = Pill(getObject, "", kAccent, kAccentLip, engine::Color::White());
    get.caption.gameObject().AddComponent<LocalisedTextBehaviour>().TextKey = LocalisationKeys::Match::MULTI_VICTORY_COLLECT;

    auto& burst = root.AddComponent<PopupVictoryMultiCoinsAnimationManager>();
    burst.pile = &pile;
    root.AddComponent<PopupVictorySoundManager>()._coinPileCoinsAnimation = coins;

    popup.getButton = &get.button;
    // The manager takes the doubling pill's own component here, but the plain engine button for
    // collecting.
    popup.plusCoinsButton = &plus;
    popup._multiCoinsAnimationManager = &burst;
}

}  // namespace

void RegisterPopupMultiplayerVictoryTemplate() {
    engine::Prefabs::Register("Popup/PopupMultiplayerVictory", BuildPopupMultiplayerVictory);
}
