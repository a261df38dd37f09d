// The top of "GameScene": the back button, the level number and the star
// counter on one bar, and under it the level's title between the
// hidden-words button (left) and the help button (right).
#include "ads/CoinsForAdButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisedTextBehaviour.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneParts.h"
#include "scenes/SceneLook.h"
#include "scenes/popups/PopupLook.h"

namespace gamescene {
namespace {

using engine::TextAnchor;
using engine::Vec2;
namespace names = GameSceneNames;

constexpr float kPillHeight = 96;
constexpr Vec2 kLevelPillSize{300, kPillHeight};
constexpr Vec2 kStarPillSize{212, kPillHeight};
// The title's band holds a button at each end and the title between them.
constexpr Vec2 kHelpPillSize{216, kPillHeight};
constexpr float kTitleInset = kHelpPillSize.x + 24;
constexpr float kIconSize = 80;       // the round icon at the left of each pill
constexpr float kIconInset = 8;
constexpr float kMeterRing = 10;      // the hidden-words meter's width round its icon
constexpr engine::Color kMeterTrack{0.88f, 0.86f, 0.97f, 1};
constexpr engine::Color kCoin{1.0f, 0.74f, 0.20f, 1};

// A white face over a soft shadow, filling `object`; returns the face.
engine::Image& RaisedFace(engine::GameObject& object, float radius) {
    scenelook::StretchedShadow(object, radius - 1, 0.8f);  // short of fully round: no seams
    engine::GameObject& face = object.AddChild("Face");
    popuplook::Fill(face);
    return popuplook::Rounded(face, popuplook::kCard, radius);
}

// A label over part of its parent: anchors across, insets in canvas units.
engine::Label& PartLabel(engine::GameObject& parent, const char* name, float fromX, float toX, float insetLeft,
                         float insetRight, float size, engine::Color color, TextAnchor align) {
    engine::GameObject& o = parent.AddChild(name);
    engine::RectTransform& t = o.transform();
    t.SetAnchors({fromX, 0}, {toX, 1});
    t.SetOffsetMin({insetLeft, 0});
    t.SetOffsetMax({-insetRight, 0});
    engine::Label& label = popuplook::Text(o, "", size, color, align, true);
    label.SetWrap(false);
    return label;
}

void BuildBackButton(engine::GameObject& bar, GameSceneObjects& objects) {
    engine::GameObject& back = scenelook::Pinned(bar, names::BackButton, {0, 0.5f}, {0, 0}, {kTopBarHeight, kTopBarHeight});
    engine::Image& face = RaisedFace(back, kTopBarHeight * 0.5f);
    face.SetSprite(engine::Sprite::Circle());
    face.SetRaycastTarget(true);
    engine::GameObject& icon = back.AddChild(names::Icon);
    popuplook::Fill(icon);
    engine::RectTransform& t = icon.transform();
    t.SetOffsetMin({2, -6});  // the glyph sits high and left in its box
    t.SetOffsetMax({2, -6});
    popuplook::Text(icon, "\uF053", 44, popuplook::kAccent, TextAnchor::MiddleCenter, false);
    engine::Button& button = back.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    engine::ColorBlock colors;
    colors.pressedColor = {0.86f, 0.85f, 0.93f, 1};
    button.SetColors(colors);
    objects.backButton = &back;
}

void BuildLevelNumber(engine::GameObject& bar, GameSceneObjects& objects) {
    engine::GameObject& pill = scenelook::Pinned(bar, names::LevelNumber, {0.5f, 0.5f}, {0, 0}, kLevelPillSize);
    RaisedFace(pill, kPillHeight * 0.5f);
    // The number first: whoever looks for the pill's label finds it before the caption.
    engine::Label& number = PartLabel(pill, names::Label, 0.56f, 1, 8, 24, 48, popuplook::kAccent, TextAnchor::MiddleLeft);
    number.SetBestFit(true, 28, 48);
    PartLabel(pill, "Caption", 0, 0.56f, 24, 8, 36, scenelook::kMuted, TextAnchor::MiddleRight);
    pill.FindChild("Caption")->AddComponent<LocalisedTextBehaviour>().TextKey = LocalisationKeys::Home::HOME_LIVELLO;
    objects.levelNumber = &pill;
}

void BuildStarCounter(engine::GameObject& bar, GameSceneObjects& objects) {
    engine::GameObject& pill = scenelook::Pinned(bar, names::StarCounter, {1, 0.5f}, {0, 0}, kStarPillSize);
    RaisedFace(pill, kPillHeight * 0.5f);
    engine::Label& number = PartLabel(pill, names::Label, 0, 1, 100, 28, 48, popuplook::kInk, TextAnchor::MiddleCenter);
    number.SetBestFit(true, 28, 48);
    engine::GameObject& icon = scenelook::Pinned(pill, names::Icon, {0, 0.5f}, {22, 2}, {68, 68});
    engine::Image& star = icon.AddComponent<engine::Image>();
    star.SetSprite(engine::Sprite::Star());
    star.SetColor(scenelook::kStar);
    star.SetRaycastTarget(false);
    objects.starCounter = &pill;
}

// Coins for watching an ad: a small pill between the back button and the level number.
void BuildCoinsForAd(engine::GameObject& bar) {
    engine::GameObject& pill = scenelook::Pinned(bar, "CoinsForAdButton", {0, 0.5f}, {kTopBarHeight + 24, 0}, {196, kPillHeight});
    engine::Image& face = RaisedFace(pill, kPillHeight * 0.5f);
    face.SetRaycastTarget(true);
    PartLabel(pill, names::Icon, 0, 0.42f, 16, 0, 40, popuplook::kAccent, TextAnchor::MiddleCenter).SetBold(false);
    pill.FindChild(names::Icon)->GetComponent<engine::Label>()->SetText("\uF144");  // play in a circle
    PartLabel(pill, names::Label, 0.42f, 1, 0, 18, 40, popuplook::kInk, TextAnchor::MiddleCenter);  // the amount
    engine::Button& button = pill.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    pill.AddComponent<CoinsForAdButton>();
}

// The round icon at the left end of a pill.
engine::GameObject& PillIcon(engine::GameObject& pill, const char* name) {
    return scenelook::Pinned(pill, name, {0, 0.5f}, {kIconInset, 0}, {kIconSize, kIconSize});
}

engine::Button& PillButton(engine::GameObject& pill, engine::Image& face) {
    face.SetRaycastTarget(true);
    engine::Button& button = pill.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    engine::ColorBlock colors;
    colors.pressedColor = {0.86f, 0.85f, 0.93f, 1};
    button.SetColors(colors);
    return button;
}

// The hidden words: an eye in a ring that fills towards the reward, and the count.
void BuildHiddenWordsButton(engine::GameObject& bar, GameSceneObjects& objects) {
    engine::GameObject& pill = scenelook::Pinned(bar, names::HiddenWordsButton, {0, 0.5f}, {0, 0}, kHelpPillSize);
    PillButton(pill, RaisedFace(pill, kPillHeight * 0.5f));
    engine::GameObject& icon = PillIcon(pill, names::HiddenWordIcon);
    popuplook::Disc(icon, kMeterTrack);
    engine::GameObject& meter = icon.AddChild(names::Meter);
    popuplook::Fill(meter);
    engine::Image& fill = popuplook::Disc(meter, popuplook::kAccent);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Radial360);
    fill.SetFillOrigin(engine::FillOrigin::RadialTop);
    fill.SetFillClockwise(true);
    fill.SetFillAmount(0);
    engine::GameObject& inner = popuplook::Centred(icon, "Inner", {kIconSize - 2 * kMeterRing, kIconSize - 2 * kMeterRing});
    popuplook::Disc(inner, popuplook::kCard);
    engine::GameObject& glyph = inner.AddChild(names::Icon);
    popuplook::Fill(glyph);
    popuplook::Text(glyph, "\uF06E", 34, popuplook::kAccent, TextAnchor::MiddleCenter, false);  // an eye
    engine::Label& count = PartLabel(pill, names::Label, 0, 1, kIconInset + kIconSize + 4, 18, 40, popuplook::kInk,
                                     TextAnchor::MiddleCenter);
    count.SetBestFit(true, 24, 40);
    objects.hiddenWordsButton = &pill;
}

// The letter hint: a light bulb, and the price in coins or the free hints held.
void BuildHelpButton(engine::GameObject& bar, GameSceneObjects& objects) {
    engine::GameObject& pill = scenelook::Pinned(bar, names::HelpButton, {1, 0.5f}, {0, 0}, kHelpPillSize);
    PillButton(pill, RaisedFace(pill, kPillHeight * 0.5f));
    engine::GameObject& bulb = PillIcon(pill, names::LightBulbIcon);
    popuplook::Disc(bulb, popuplook::kAccent);
    engine::GameObject& glyph = bulb.AddChild(names::Icon);
    popuplook::Fill(glyph);
    popuplook::Text(glyph, "\uF0EB", 44, scenelook::kStar, TextAnchor::MiddleCenter, false);  // lightbulb

    const float textLeft = kIconInset + kIconSize + 4;
    engine::GameObject& price = pill.AddChild(names::Price);
    engine::RectTransform& p = price.transform();
    p.SetAnchors({0, 0}, {1, 1});
    p.SetOffsetMin({textLeft, 0});
    p.SetOffsetMax({-14, 0});
    engine::GameObject& coin = scenelook::Pinned(price, "Coin", {0, 0.5f}, {2, 0}, {44, 44});
    popuplook::Disc(coin, kCoin);
    engine::GameObject& mark = coin.AddChild(names::Icon);
    popuplook::Fill(mark);
    popuplook::Text(mark, "\uF155", 28, engine::Color::White(), TextAnchor::MiddleCenter, false);  // a dollar
    engine::Label& amount = PartLabel(price, names::Label, 0, 1, 50, 0, 40, popuplook::kInk, TextAnchor::MiddleCenter);
    amount.SetBestFit(true, 24, 40);

    engine::Label& hints = PartLabel(pill, names::HintCount, 0, 1, textLeft, 14, 40, popuplook::kAccent,
                                     TextAnchor::MiddleCenter);
    hints.SetBestFit(true, 24, 40);
    pill.FindChild(names::HintCount)->SetActive(false);
    objects.helpButton = &pill;
}

}  // namespace

void BuildHeader(engine::GameObject& safeArea, GameSceneObjects& objects) {
    engine::GameObject& bar = scenelook::TopBand(safeArea, names::TopBar, kTopBarTop, kTopBarHeight, kSideMargin);
    BuildBackButton(bar, objects);
    BuildLevelNumber(bar, objects);
    BuildStarCounter(bar, objects);
    BuildCoinsForAd(bar);
    objects.topBar = &bar;

    engine::GameObject& helpBar = scenelook::TopBand(safeArea, names::HelpBar, kTitleTop, kTitleHeight, kSideMargin);
    BuildHiddenWordsButton(helpBar, objects);
    BuildHelpButton(helpBar, objects);
    objects.helpBar = &helpBar;

    engine::GameObject& title =
        scenelook::TopBand(safeArea, names::Title, kTitleTop, kTitleHeight, kSideMargin + kTitleInset);
    engine::Label& titleLabel = popuplook::Text(title, "", 72, popuplook::kInk, TextAnchor::MiddleCenter, true);
    titleLabel.SetWrap(false);
    titleLabel.SetBestFit(true, 40, 72);
    objects.title = &title;
}

}  // namespace gamescene
