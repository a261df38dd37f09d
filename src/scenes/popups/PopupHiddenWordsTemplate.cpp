// "Popup/PopupHiddenWords": the hidden words found since the last reward in a
// grid of pills, a bar of the progress towards the target with its count,
// the reward's size (a light bulb and "X 3") and the main button. Its gift
// view (a gift box with sparkles) replaces the list when the reward starts;
// "+3" with the bulb takes the gift's place as the reward is handed out.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/render/SvgLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisedTextBehaviour.h"
#include "play/HiddenWordsProgressBar.h"
#include "progress/GameData.h"
#include "rewards/HiddenWordPopupContinueButton.h"
#include "rewards/HiddenWordPopupProgressBarLabelManager.h"
#include "rewards/HiddenWordPopupSoundManager.h"
#include "rewards/HiddenWordpopupCoinGaninedLabelManager.h"
#include "rewards/HiddenWordsPopupCoinSpwanManager.h"
#include "rewards/HiddenWordsPopupGridLayoutManager.h"
#include "rewards/HiddenWordsPopupManager.h"
#include "rewards/HiddenWordsPopupShowGiftBoxAnimationManager.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/PopupManagerCanvasHelper.h"

using namespace popuplook;

namespace {

// Registers two prefabs and a gift picture: the popup itself and the small word pill that its grid
// refers to by name. The popup's builder lays the list view and the gift view over the same part
// of the card, then wires the managers that swap them. The popup manager, the gift animation and
// the reveal manager hold pointers to one another, so they are connected last, once the objects
// they share exist. The gift animation's completion event then sets off the reveal manager's Show.
constexpr const char* kWordTemplate = "Popup/HiddenWordsPopup/Word";
constexpr const char* kGiftSprite = "Rewards/Gift";
constexpr engine::Vec2 kCardSize{920, 1240};
// Shared by the word prefab and the grid, so a pill fills its cell exactly. Four columns take 4 *
// 196 + 3 * 12 = 820 of the list's 840 units, and seven rows take 7 * 64 + 6 * 12 = 520, its full
// height. That makes room for 28 words; changing the cell or the spacing changes this number.
constexpr engine::Vec2 kWordCell{196, 64};
constexpr engine::Color kGold{1.0f, 0.74f, 0.20f, 1};

// Our own gift box: a coral box with a lid, a golden ribbon both ways and a bow.
constexpr const char* kGiftDocument = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<path d="M30 22 C18 8 8 20 22 26 C30 29 42 28 50 28 C42 22 38 30 30 22 Z" fill="#ffc21f" stroke="#e88a06" stroke-width="2"/>
<path d="M70 22 C82 8 92 20 78 26 C70 29 58 28 50 28 C58 22 62 30 70 22 Z" fill="#ffc21f" stroke="#e88a06" stroke-width="2"/>
<rect x="14" y="44" width="72" height="48" rx="5" fill="#ff6f78"/>
<rect x="14" y="44" width="72" height="10" fill="#e0505b"/>
<rect x="8" y="28" width="84" height="18" rx="5" fill="#ff8a92"/>
<rect x="44" y="28" width="12" height="64" fill="#ffc21f"/>
<circle cx="50" cy="28" r="7" fill="#ffdf5e" stroke="#e88a06" stroke-width="2"/>
<path d="M20 50 L28 50 L28 86 L20 86 Z" fill="#ffffff" fill-opacity="0.18"/>
</svg>)svg";

void BuildWord(engine::GameObject& root) {
    root.transform().SetSizeDelta(kWordCell);
    // A radius of half the height, here 32, turns the short ends into half circles.
    Rounded(root, kSoft, kWordCell.y * 0.5f);
    engine::GameObject& text = root.AddChild("Label");
    Fill(text);
    // Keeps the word 10 units clear of both rounded ends, which leaves 176 units for the text.
    text.transform().SetOffsetMin({10, 0});
    text.transform().SetOffsetMax({-10, 0});
    engine::Label& label = Text(text, "", 34, kInk, engine::TextAnchor::MiddleCenter, true);
    // With wrapping off, a long word has to shrink, down to size 20, instead of breaking onto a
    // second line that the pill has no height for.
    label.SetWrap(false);
    label.SetBestFit(true, 20, 34);
}

// A light bulb in a disc and a caption beside it, centred in `object`.
engine::Label& BulbAndText(engine::GameObject& object, float size) {
    // Anchor and pivot are the left middle, so the disc touches the object's left edge whatever
    // the object's height.
    engine::GameObject& bulb = Pinned(object, "Bulb", {0, 0.5f}, {0, 0}, {size, size});
    Disc(bulb, kAccent);
    engine::GameObject& glyph = bulb.AddChild("Icon");
    Fill(glyph);
    Text(glyph, "\uF0EB", size * 0.55f, kGold, engine::TextAnchor::MiddleCenter, false);
    engine::GameObject& text = object.AddChild("Label");
    engine::RectTransform& t = text.transform();
    t.SetAnchors({0, 0}, {1, 1});
    // The caption takes what the disc leaves after a gap of 16. For a size of 88 in a box 240 wide
    // it starts at 104 and has 136 units.
    t.SetOffsetMin({size + 16, 0});
    t.SetOffsetMax({0, 0});
    // The text scales with the disc: 88 gives 52.8 and 160 gives 96. It starts empty, and the
    // label is returned so that the caller can fill or restyle it.
    engine::Label& label = Text(text, "", size * 0.6f, kInk, engine::TextAnchor::MiddleLeft, true);
    label.SetWrap(false);
    return label;
}

void BuildPopupHiddenWords(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<HiddenWordsPopupManager>();
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);
    engine::GameObject& card = Card(safeArea, kCardSize);
    Badge(card, "\uF06E");  // an eye: the words nobody listed

    engine::GameObject& title = FromTop(card, "Title", 96, {800, 96});
    engine::Label& titleLabel = Text(title, "", 58, kInk, engine::TextAnchor::MiddleCenter, true);
    titleLabel.SetBestFit(true, 36, 58);
    title.AddComponent<LocalisedTextBehaviour>().TextKey = LocalisationKeys::HiddenWords::HIDDEN_WORD_POP_TITLE;

    // The list view: the words and the progress.
    engine::GameObject& words = FromTop(card, "Words", 216, {840, 520});
    auto& grid = words.AddComponent<engine::GridLayoutGroup>();
    grid.constraint = engine::GridConstraint::FixedColumnCount;
    grid.constraintCount = 4;
    grid.cellSize = kWordCell;
    grid.spacing = {12, 12};
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    // The grid manager gets the prefab's name, not an object, so the name must be the one
    // registered at the end.
    words.AddComponent<HiddenWordsPopupGridLayoutManager>().wordTemplate = kWordTemplate;

    engine::GameObject& progress = FromTop(card, "Progress", 764, {760, 60});
    Rounded(progress, kSoft, 30);
    engine::GameObject& fill = progress.AddChild("Fill");
    Fill(fill);
    engine::Image& bar = Rounded(fill, kAccent, 30);
    // A filled image is cropped, not resized, so the bar keeps its rounded left end while it
    // grows. The amount runs from 0 to 1 and starts at 0, an empty bar.
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bar.SetFillOrigin(engine::FillOrigin::Left);
    bar.SetFillAmount(0);
    fill.AddComponent<HiddenWordsProgressBar>()._filledImage = &bar;
    // Added after the fill, as a sibling over the same area, so the count is drawn on top of the
    // bar however far it reaches.
    engine::GameObject& count = progress.AddChild("Count");
    Fill(count);
    Text(count, "", 38, kInk, engine::TextAnchor::MiddleCenter, true).SetWrap(false);
    count.AddComponent<HiddenWordPopupProgressBarLabelManager>();

    // The reward's size, under the list; it fades out as the reward is handed over.
    engine::GameObject& size = FromTop(card, "RewardSize", 852, {240, 96});
    // The component sits on the whole row but gets just the caption; the row itself goes to the
    // reveal manager further down.
    size.AddComponent<HiddenWordpopupCoinGaninedLabelManager>()._label = &BulbAndText(size, 88);

    // The gift view, over the list's place.
    engine::GameObject& giftView = FromTop(card, "GiftView", 236, {480, 480});
    // The gift is centred in a view that spans 236 to 716, inside the 216 to 736 of the word list,
    // so it appears where the words were.
    engine::GameObject& gift = Centred(giftView, "Gift", {400, 400});
    engine::Image& giftImage = gift.AddComponent<engine::Image>();
    giftImage.SetSprite(engine::Sprite::FromFile(kGiftSprite));
    giftImage.SetPreserveAspect(true);
    giftImage.SetRaycastTarget(false);
    // A box of no size: the sparkles start from a single point at the gift's centre. It comes
    // after the gift among the children, so they are drawn over it.
    engine::GameObject& sparkles = Centred(giftView, "Sparkles", {0, 0});
    engine::ParticleBurst& burst = sparkles.AddComponent<engine::ParticleBurst>();
    burst.shape = engine::Sprite::Star();
    burst.SetBurst(24);
    burst.startSpeed = 520;
    burst.speedVariation = 0.5f;
    burst.lifetime = 0.9f;
    burst.lifetimeVariation = 0.3f;
    burst.startSize = 34;
    burst.endSize = 8;
    burst.startColor = {1.0f, 0.82f, 0.2f, 1};
    // The end colour has an alpha of 0, so a sparkle fades out as it shrinks from 34 to 8 and does
    // not vanish abruptly.
    burst.endColor = {1.0f, 0.5f, 0.4f, 0};
    burst.spreadDegrees = 360;

    // Spans 380 to 560, with its middle at 470, close to the gift view's middle at 476, so the
    // amount shows up in the gift's place.
    engine::GameObject& obtained = FromTop(card, "RewardObtained", 380, {360, 180});
    engine::Label& plus = BulbAndText(obtained, 160);
    // Replaces the 96 that BulbAndText derives from a disc of 160.
    plus.SetFontSize(110);
    plus.SetColor(kAccent);
    // The amount is read from the economy data once, while the popup is built; a value of 3 gives
    // "+3". A change to the data after that does not reach this label.
    plus.SetText("+" + std::to_string(GameData::Shared().Economy().NumberOfHintInsideTheHiddenWordReward));

    engine::GameObject& buttonObject = FromBottom(card, "ButtonContinue", 64, {460, kButtonHeight});
    PillButton main = Pill(buttonObject, "", kAccent, kAccentLip, engine::Color::White());
    auto& continueButton = buttonObject.AddComponent<HiddenWordPopupContinueButton>();
    continueButton.button = &main.button;
    continueButton._label = &main.caption;
    continueButton._hiddenWordsPopupManager = &popup;

    // The order of these blocks follows the pointers: the reveal manager needs the gift animation,
    // and the popup manager gets the reveal manager as soon as it exists.
    auto& giftAnimation = card.AddComponent<HiddenWordsPopupShowGiftBoxAnimationManager>();
    giftAnimation._hiddenWordsPopupManager = &popup;
    // The title, the button and the reward's size are not in this list. The size row goes to the
    // reveal manager instead, and so does the obtained amount, which is missing from the list of
    // objects to show.
    giftAnimation._objcetsToRemove = {&words, &progress};
    giftAnimation._objcetsToShow = {&giftView};
    auto& reveal = card.AddComponent<HiddenWordsPopupCoinSpwanManager>();
    reveal._numbersOfHintGainedLabel = &size;
    reveal._reawardObtainedLabel = &obtained;
    reveal._imageToFade = &giftImage;
    reveal._particleSystem = &burst;
    reveal._hiddenWordsPopupShowGiftBoxAnimationManager = &giftAnimation;
    popup._hiddenWordsPopupCoinSpwanManager = &reveal;
    auto& sounds = card.AddComponent<HiddenWordPopupSoundManager>();
    sounds._hiddenWordsPopupManager = &popup;
    sounds._hiddenWordsPopupShowGiftBoxAnimationManager = &giftAnimation;
    // The sparkles burst as the gift appears.
    const engine::Ref<HiddenWordsPopupCoinSpwanManager> sparkle(&reveal);
    // The handler keeps its own copy of the Ref and asks it for the object at each call. If the
    // reveal manager is gone by then, Get gives null and nothing happens, where a plain pointer
    // would dangle.
    giftAnimation.ShowGiftBoxAniamtionCompleted.Subscribe([sparkle] {
        if (HiddenWordsPopupCoinSpwanManager* r = sparkle.Get()) r->Show();
    });
}

}  // namespace

// The picture and the word pill are registered together with the popup because its builder reaches
// both of them by name.
void RegisterPopupHiddenWordsTemplate() {
    engine::Svg::Register(kGiftSprite, kGiftDocument);
    engine::Prefabs::Register(kWordTemplate, BuildWord);
    engine::Prefabs::Register("Popup/PopupHiddenWords", BuildPopupHiddenWords);
}
