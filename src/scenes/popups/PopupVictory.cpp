// "Popup/PopupVictory": the win popup (WinPopupManager). A card with a trophy,
// the title and subtitle, the level's stars on a pill, the star bar with its
// count and a gift at its end, the double-stars offer and the next button;
// over it, while a full bar is paid, the gift view: the gift box, the pile of
// coins with its "+ N", the collect and double-coins buttons. The player's
// coins sit above the card, where the gift's coins fly.
//
// The next button goes on the way the scene's play mode says
// (PlayMode::NextAfterWin): a classic level on to the next one, the arcade
// home after its first run and into a new run after that, the tutorial into
// the arcade, a category on to its next level or its end.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisedTextBehaviour.h"
#include "locale/LocalisationManager.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/PlayMode.h"
#include "progress/ArcadeGameData.h"
#include "progress/Category.h"
#include "progress/GameData.h"
#include "progress/GameplayData.h"
#include "rewards/CoinPileManager.h"
#include "rewards/WinPopUpStarsAnimationManager.h"
#include "rewards/WinPopupButtons.h"
#include "rewards/WinPopupManager.h"
#include "scenes/fx/CoinFlightTemplates.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/PopupManagerCanvasHelper.h"

using namespace popuplook;

namespace {

constexpr engine::Color kStarGold{1.0f, 0.78f, 0.24f, 1};
constexpr engine::Vec2 kCardSize{900, 1180};
constexpr engine::Vec2 kBarSize{640, 56};

void Localised(engine::Label& label, const char* key) {
    label.gameObject().AddComponent<LocalisedTextBehaviour>().TextKey = key;
}

engine::Image& StarPicture(engine::GameObject& object) {
    engine::Image& star = object.AddComponent<engine::Image>();
    star.SetSprite(engine::Sprite::Star());
    star.SetColor(kStarGold);
    star.SetRaycastTarget(false);
    return star;
}

// " N levels complete!" after an arcade run, "Level N complete!" after a level,
// "<title> complete!" where the mode names its levels by their title.
std::string Subtitle(const PlayContext& play) {
    using namespace LocalisationKeys::Win;
    const PlayMode& mode = *play.mode;
    if (mode.WinSubtitleShowsLevelTitle())
        return play.level.levelArgument + " " + LocalisationManager::GetLocalisedText(WIN_POP_SUB_02);
    if (mode.TitleShowsArcadeLevel())
        return " " + std::to_string(ArcadeGameData::Shared().numbersOfLevelsToShowOnGameoverPopup) + " " +
               LocalisationManager::GetLocalisedText(WIN_POP_SUB_03) + " " + LocalisationManager::GetLocalisedText(WIN_POP_SUB_04);
    // A category's own level index; otherwise completion has advanced the
    // count already, so the level just won is one less.
    const Category* category = GameData::Shared().Modes().currentSelectedCategory();
    const std::int32_t level = mode.NumberShowsCategoryLevel() && category
                                   ? category->CurrentLevelIndex()
                                   : GameData::Shared().Classic().LevelsCompleted() - 1;
    return LocalisationManager::GetLocalisedText(WIN_POP_SUB_01) + " " + std::to_string(level) + " " +
           LocalisationManager::GetLocalisedText(WIN_POP_SUB_02);
}

void BuildPopupVictory(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<WinPopupManager>();
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& counter = CoinFx::AddCoinCounter(safeArea, {0, kCardSize.y / 2 + 120}, true);
    engine::GameObject& card = Card(safeArea, kCardSize);
    Badge(card, "\uF091");  // trophy

    engine::GameObject& titleObject = FromTop(card, "Title", 122, {780, 96});
    engine::Label& title = Text(titleObject, "", 60, kInk, engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 36, 60);
    Localised(title, LocalisationKeys::Win::WIN_POP_TITLE);
    titleObject.transform().SetLocalScale(engine::Vec3{1 / 1.2f, 1 / 1.2f, 1});  // pops to full size
    engine::GameObject& subtitleObject = FromTop(card, "Subtitle", 220, {780, 70});
    engine::Label& subtitle = Text(subtitleObject, "", 42, kBody, engine::TextAnchor::MiddleCenter, false);
    subtitle.SetBestFit(true, 28, 42);

    // The level's stars: a gold star beside their number, on a soft pill.
    engine::GameObject& pill = FromTop(card, "Stars", 310, {420, 180});
    Rounded(pill, kSoft, 90);
    engine::GameObject& starIcon = Centred(pill, "StarIcon", {120, 120});
    starIcon.transform().SetAnchoredPosition({-100, 0});
    StarPicture(starIcon);
    engine::GameObject& countObject = Centred(pill, "StarsGained", {200, 140});
    countObject.transform().SetAnchoredPosition({80, 0});
    engine::Label& count = Text(countObject, "0", 88, kAccent, engine::TextAnchor::MiddleCenter, true);
    count.SetBestFit(true, 40, 88);

    // The star bar, its count and the gift it leads to.
    engine::GameObject& bar = FromTop(card, "ProgressBar", 560, {kBarSize.x + 140, 120});
    engine::GameObject& track = Pinned(bar, "Track", {0, 0.5f}, {0, 0}, kBarSize);
    Rounded(track, kSoft, kBarSize.y / 2);
    engine::GameObject& fillObject = Pinned(bar, "Fill", {0, 0.5f}, {0, 0}, kBarSize);
    engine::Image& fill = Rounded(fillObject, kStarGold, kBarSize.y / 2);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::FillOrigin::Left);
    engine::GameObject& barLabelObject = Pinned(bar, "Label", {0, 0.5f}, {0, 0}, kBarSize);
    engine::Label& barLabel = Text(barLabelObject, "0/0", 36, kInk, engine::TextAnchor::MiddleCenter, true);
    engine::GameObject& giftEnd = Pinned(bar, "Gift", {1, 0.5f}, {0, 0}, {120, 120});
    Disc(giftEnd, kAccent);
    engine::GameObject& giftGlyph = giftEnd.AddChild("Icon");
    Fill(giftGlyph);
    Text(giftGlyph, "\uF06B", 60, engine::Color::White(), engine::TextAnchor::MiddleCenter, false);

    // Double the stars by ad.
    engine::GameObject& doubleStarsObject = FromTop(card, "ButtonDoubleStars", 700, {520, kButtonHeight});
    PillButton doubleStars = Pill(doubleStarsObject, "", kSoft, kSoftLip, kAccent);
    Localised(doubleStars.caption, LocalisationKeys::Win::WIN_POP_DOUBLE_STARS);
    doubleStars.caption.gameObject().transform().SetAnchoredPosition({-40, 0});
    engine::GameObject& plusObject = Pinned(doubleStarsObject, "Amount", {1, 0.5f}, {-30, 4}, {120, 80});
    engine::Label& plus = Text(plusObject, "+0", 40, kAccent, engine::TextAnchor::MiddleRight, true);
    doubleStarsObject.AddComponent<WinPopupDoubleStarsRewardedButton>().popup = &popup;

    engine::GameObject& nextObject = FromBottom(card, "ButtonNext", 72, {460, kButtonHeight});
    PillButton next = Pill(nextObject, "", kAccent, kAccentLip, engine::Color::White());
    Localised(next.caption, LocalisationKeys::Win::WIN_POP_NEXT_BUTTON);

    // The gift view, over the card's middle while a full bar is paid.
    engine::GameObject& gift = FromTop(card, "GiftView", 230, {820, 700});
    engine::GameObject& giftTitleObject = FromTop(gift, "GiftTitle", 0, {780, 80});
    Localised(Text(giftTitleObject, "", 50, kAccent, engine::TextAnchor::MiddleCenter, true),
              LocalisationKeys::Win::WIN_POP_GIFT_TITLE);
    engine::GameObject& box = Centred(gift, "GiftBox", {200, 200});
    box.transform().SetAnchoredPosition({0, 130});
    Text(box, "\uF06B", 170, kAccent, engine::TextAnchor::MiddleCenter, false);
    CoinPileManager& pile = CoinFx::AddCoinPile(gift, counter, {0, -20});
    engine::GameObject& collectObject = FromBottom(gift, "ButtonGetCoins", -70, {360, kButtonHeight});
    collectObject.transform().SetAnchoredPosition({-200, -70});
    PillButton collect = Pill(collectObject, "", kAccent, kAccentLip, engine::Color::White());
    Localised(collect.caption, LocalisationKeys::HiddenWords::WIN_POP_GET_BUTTON);
    engine::GameObject& doubleCoinsObject = FromBottom(gift, "ButtonDoubleCoins", -70, {360, kButtonHeight});
    doubleCoinsObject.transform().SetAnchoredPosition({200, -70});
    PillButton doubleCoins = Pill(doubleCoinsObject, "", kSoft, kSoftLip, kAccent);
    Localised(doubleCoins.caption, LocalisationKeys::Win::WIN_POP_DOUBLE_COINS);
    doubleCoinsObject.AddComponent<WinPopupDoubleCoinButton>().popup = &popup;

    // Stars fly over everything, from the pill's star to the bar's gift.
    engine::GameObject& flights = card.AddChild("StarFlights");
    Fill(flights);
    auto& run = flights.AddComponent<WinPopUpStarsAnimationManager>();
    run.starPosition = &starIcon;
    run.endPosition = &giftEnd;

    popup.title = &titleObject;
    popup.progressBar = &bar;
    popup.barFill = &fill;
    popup.barLabel = &barLabel;
    popup.starsLabel = &count;
    popup.subtitle = &subtitle;
    popup.doubleStarsLabel = &plus;
    popup.doubleStarsButton = &doubleStarsObject;
    popup.doubleCoinsButton = &doubleCoinsObject;
    popup.getCoinsButton = &collect.button;
    popup.nextButton = &next.button;
    popup.giftView = &gift;
    for (engine::GameObject* hidden : {&subtitleObject, &pill, &bar, &doubleStarsObject})
        popup.contentToHide.emplace_back(hidden);
    popup.coinPile = &pile;
    popup.stars = &run;
    const engine::Ref<engine::GameObject> self(&root);
    popup.onNext = [self] {
        if (engine::GameObject* object = self.Get()) PlayContextOf(*object)->mode->NextAfterWin();
    };
    popup.subtitleText = [self] {
        engine::GameObject* object = self.Get();
        return object ? Subtitle(*PlayContextOf(*object)) : std::string();
    };
}

}  // namespace

void RegisterPopupVictoryTemplate() {
    RegisterCoinFlightTemplates();
    engine::Prefabs::Register("Popup/PopupVictory", BuildPopupVictory);
}
