// "Popup/PopupNoMoney": out of coins. A card with a coin badge, a title, a
// line that offers a short video, and one wide green pill with a play sign,
// our coin and "+50" that watches the rewarded ad; a close cross.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisedTextBehaviour.h"
#include "rewards/PopuoNoMoneyRewardedButton.h"
#include "rewards/PopupNoMoney.h"
#include "scenes/fx/CoinFlightTemplates.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/PopupManagerCanvasHelper.h"

using namespace popuplook;

namespace {

// Builds the out-of-coins popup and registers it as a prefab. The offer starts as a standard pill
// with an empty caption; the builder then places two icons on the pill's face and moves the
// caption beside them. The rewarded button's component gets that caption, and the popup component
// gets the rewarded button and the close cross.
constexpr engine::Color kGreen{0.20f, 0.68f, 0.42f, 1};
constexpr engine::Color kGreenLip{0.13f, 0.50f, 0.30f, 1};

void BuildPopupNoMoney(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<PopupNoMoney>();
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, {900, 760});
    Badge(card, "\uF1C0");  // a stack of coins

    engine::GameObject& titleObject = FromTop(card, "Title", 122, {780, 96});
    engine::Label& title = Text(titleObject, "", 56, kInk, engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 36, 56);
    titleObject.AddComponent<LocalisedTextBehaviour>().TextKey = LocalisationKeys::Prompts::NO_MONEY_POP_TITLE;

    engine::GameObject& descriptionObject = FromTop(card, "Description", 232, {760, 200});
    engine::Label& description = Text(descriptionObject, "", 42, kBody, engine::TextAnchor::MiddleCenter, false);
    description.SetWrap(true);
    description.SetBestFit(true, 28, 42);
    descriptionObject.AddComponent<LocalisedTextBehaviour>().TextKey = LocalisationKeys::Prompts::NO_MONEY_POP_DESC;

    // The offer: play sign, coin and amount on one green pill.
    engine::GameObject& offer = FromBottom(card, "ButtonWatchAd", 80, {560, kButtonHeight + 20});
    // The pill's object is 156 high, 20 more than the standard button.
    PillButton pill = Pill(offer, "", kGreen, kGreenLip, engine::Color::White());
    // The icons go on the face and not on the outer object, so they belong to the part that lies
    // over the lip. Pill must have made a child with exactly this name, since the result is used
    // at once without a test.
    engine::GameObject& face = *offer.FindChild("Face");
    engine::GameObject& play = Centred(face, "PlayIcon", {90, 90});
    // Places are measured from the face's centre: the camera covers -225 to -135, the coin -106 to
    // -14 and the caption 0 to 220. Together they look centred, so a wider caption means moving
    // the icons as well.
    play.transform().SetAnchoredPosition({-180, 0});
    Text(play, "\uF03D", 60, engine::Color::White(), engine::TextAnchor::MiddleCenter, false);  // video camera
    engine::GameObject& coin = Centred(face, "CoinIcon", {92, 92});
    coin.transform().SetAnchoredPosition({-60, 0});
    engine::Image& coinImage = coin.AddComponent<engine::Image>();
    coinImage.SetSprite(engine::Sprite::FromFile(CoinFx::kCoinSprite));
    coinImage.SetPreserveAspect(true);
    // The picture does not catch touches, so a tap on the coin is left to the button.
    coinImage.SetRaycastTarget(false);
    engine::GameObject& caption = pill.caption.gameObject();
    // Both anchors lie on the vertical centre line and reach from bottom to top. The width is
    // therefore the fixed 220 set next, while a height of 0 means exactly as tall as the parent.
    caption.transform().SetAnchors({0.5f, 0}, {0.5f, 1});
    caption.transform().SetSizeDelta({220, 0});
    caption.transform().SetAnchoredPosition({110, 0});
    pill.caption.SetFontSize(64);
    // The text may shrink to half its size, 32, to stay within those 220 units when the amount
    // grows longer.
    pill.caption.SetBestFit(true, 32, 64);

    auto& rewarded = offer.AddComponent<PopuoNoMoneyRewardedButton>();
    // The caption has no text key; its words are left to this component, which gets the label
    // directly.
    rewarded._label = &pill.caption;

    popup.rewardedButton = &rewarded;
    popup.buttonClose = &CloseCross(card);
}

}  // namespace

void RegisterPopupNoMoneyTemplate() { engine::Prefabs::Register("Popup/PopupNoMoney", BuildPopupNoMoney); }
