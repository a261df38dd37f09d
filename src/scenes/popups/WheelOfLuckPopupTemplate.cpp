// "Popup/WheelOfLuckPopup": the wheel of luck on a card, a title, one star
// per spin of the day, two gold stars swinging in the top corners, the
// spin buttons (free, or after an ad) and close.
#include "ads/RewardedButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/PopupManagerCanvasHelper.h"
#include "wheel/WheelOfLuck.h"
#include "wheel/WheelOfLuckLayout.h"
#include "wheel/WheelPrizes.h"
#include "wheelpopup/WheelOfLuckPopup.h"
#include "wheelpopup/WheelOfLuckShowManager.h"

using namespace popuplook;
using PelmorGames::Standard_Popups::WheelOfLuck_Popup::WheelOfLuckPopup;

namespace {

constexpr engine::Vec2 kCardSize{1000, 1640};
constexpr float kWheelDiameter = 560;  // shown at 1.5 times: 840
constexpr float kStarSize = 64;
constexpr float kStarGap = 22;
constexpr engine::Color kGold{1.0f, 0.76f, 0.18f, 1};
constexpr engine::Color kGreen{0.20f, 0.70f, 0.42f, 1};
constexpr engine::Color kGreenLip{0.12f, 0.52f, 0.30f, 1};

// A gold star in a top corner of the card, swinging to and fro beside the title.
engine::GameObject& Light(engine::GameObject& card, const char* name, engine::Vec2 anchor, engine::Vec2 offset) {
    engine::GameObject& light = Pinned(card, name, anchor, offset, {96, 96});
    // The pivot is moved to the centre so that the star swings about its own middle. The offset
    // then places that middle: {110, -104} from the top left corner means 110 in and 104 down.
    light.transform().SetPivot({0.5f, 0.5f});
    auto& image = light.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::Star());
    image.SetColor(kGold);
    image.SetRaycastTarget(false);
    return light;
}

// Builds the card from the top down and keeps references to the parts the popup drives, then wires
// them in one block at the end. The title and the three button captions are created empty and
// handed over as labels, so the popup has to supply their words.
void BuildWheelOfLuckPopup(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<WheelOfLuckPopup>();
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, kCardSize);
    engine::Label& title =
        Text(FromTop(card, "Title", 48, {880, 110}), "", 66, kInk, engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 40, 66);

    // A row of n stars has n - 1 gaps, so one gap is taken off. Three stars, for example, would
    // need 3 * 86 - 22 = 236.
    engine::GameObject& attempts = FromTop(card, "Attempts", 178,
                                           {WheelOfLuckShowManager::kMaxAttempts * (kStarSize + kStarGap) - kStarGap, kStarSize});
    for (int i = 0; i < WheelOfLuckShowManager::kMaxAttempts; ++i) {
        engine::GameObject& star = attempts.AddChild("Attempt_" + std::to_string(i));
        star.transform().SetAnchors({0, 0.5f}, {0, 0.5f});
        star.transform().SetPivot({0, 0.5f});
        // Stars are placed by hand from the left edge, 86 apart. In the three-star example the
        // last one starts at 172 and ends at 236, exactly the width of the row.
        star.transform().SetAnchoredPosition({i * (kStarSize + kStarGap), 0});
        star.transform().SetSizeDelta({kStarSize, kStarSize});
        auto& image = star.AddComponent<engine::Image>();
        image.SetSprite(engine::Sprite::Star());
        image.SetColor(kGold);
        image.SetRaycastTarget(false);
    }

    // The two lights mirror each other: the anchor moves to the other corner and only the sign of
    // the x offset changes.
    engine::GameObject& left = Light(card, "LightSx", {0, 1}, {110, -104});
    engine::GameObject& right = Light(card, "LightDx", {1, 1}, {-110, -104});

    // The area is 920 square and the wheel shows at 840, which leaves 40 on each side. It ends
    // 1220 below the top of the card, so 420 units remain for the buttons.
    engine::GameObject& wheelArea = FromTop(card, "WheelArea", 300, {920, 920});
    auto& wheel = PelmorGames::PickerWheelUI::wheellayout::BuildWheelOfLuck(wheelArea, kWheelDiameter);
    // The prizes are assigned after the wheel is built, so building its layout cannot depend on
    // wheelPieces.
    wheel.wheelPieces = PelmorGames::PickerWheelUI::WheelPrizes::Pieces();

    PillButton spin = Pill(FromBottom(card, "ButtonSpin", 170, {560, kButtonHeight}), "", kAccent, kAccentLip,
                           engine::Color::White());
    spin.caption.SetFontSize(56);
    spin.caption.SetBestFit(true, 34, 56);

    // This button has the same place and size as ButtonSpin, so the two would cover each other if
    // both were active.
    engine::GameObject& adObject = FromBottom(card, "ButtonSpinAd", 170, {560, kButtonHeight});
    // The pill must be built before the play sign is added: it creates the "Face" child, and the
    // result of FindChild is dereferenced without a check.
    PillButton spinAd = Pill(adObject, "", kGreen, kGreenLip, engine::Color::White());
    spinAd.caption.SetFontSize(52);
    spinAd.caption.SetBestFit(true, 32, 52);
    // A play sign before the caption: this spin is paid by watching an ad.
    engine::GameObject& play = Pinned(*adObject.FindChild("Face"), "AdIcon", {0, 0.5f}, {40, 0}, {70, 70});
    Text(play, "\uF144", 56, engine::Color::White(), engine::TextAnchor::MiddleCenter, false);
    auto& rewarded = adObject.AddComponent<RewardedButton>();
    // The ad button starts hidden, leaving the plain spin button visible; whatever shows one of
    // them has to hide the other.
    adObject.SetActive(false);

    // The close pill ends 44 + 104 = 148 above the bottom, 22 below the spin buttons.
    PillButton close = Pill(FromBottom(card, "ButtonClose", 44, {360, 104}), "", kSoft, kSoftLip, kBody);
    close.caption.SetFontSize(42);

    popup.wheelOfLuck = &wheel;
    popup.lightSx = &left;
    popup.lightDx = &right;
    // The popup gets the row and not the single stars, so it has to reach them as children of this
    // object.
    popup.attemptsParent = &attempts;
    popup.buttonSpin = &spin.button;
    popup.buttonClose = &close.button;
    // This is the RewardedButton component, not the pill's engine::Button as for the two buttons
    // above, because this spin goes through an ad.
    popup.buttonSpinAd = &rewarded;
    popup.textButtonSpin = &spin.caption;
    popup.textButtonSpinAd = &spinAd.caption;
    popup.textButtonClose = &close.caption;
    popup.textWheelOfLuckTitle = &title;
}

}  // namespace

void RegisterWheelOfLuckPopupTemplate() { engine::Prefabs::Register("Popup/WheelOfLuckPopup", BuildWheelOfLuckPopup); }
