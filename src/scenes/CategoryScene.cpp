// "CategoryScene": the category list. Under Canvas/SafeArea: TopBar/BackButton
// (home), Title, and List, a vertical scroll view whose Viewport/Content holds
// one card per category (Icon, Title, Progress, Ribbon, Price with its Label),
// each card its own play button. The back key goes home.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "home/BackButton.h"
#include "home/LevelSelectionCardManager.h"
#include "home/LevelSelectionListCreator.h"
#include "home/LoadSceneButton.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "progress/Constants.h"
#include "scenes/SceneLook.h"
#include "scenes/Scenes.h"
#include "scenes/popups/PopupLook.h"
#include "ui/animations/TweenInitializer.h"
#include "ui/screen/CanvasAdjuster.h"
#include "ui/screen/CanvasHelper.h"
#include "ui/screen/PortraitColumn.h"

namespace {

using engine::TextAnchor;
using namespace popuplook;

// Also sets the width of the scrolling content, so a wider card widens the list with it.
constexpr engine::Vec2 kCardSize{920, 230};
constexpr float kSpacing = 30;
constexpr engine::Color kCoin{1.0f, 0.74f, 0.20f, 1};
constexpr engine::Color kDone{0.16f, 0.67f, 0.60f, 1};

// Builds one card with empty texts under `list` and returns its manager, which holds pointers to
// the parts that change from category to category. The scene passes this function on as the card
// template, so nothing here may depend on a particular category. A new changeable part has to be
// wired to the manager at the end.
LevelSelectionCardManager& BuildCard(engine::GameObject& list) {
    engine::GameObject& card = list.AddChild("CategoryCard");
    card.transform().SetSizeDelta(kCardSize);
    // The shadow goes in before the face, since later children draw over earlier ones.
    SoftShadow(card, kCardSize, 56, 0.7f);
    engine::GameObject& face = card.AddChild("Face");
    Fill(face);
    Rounded(face, kCard, 56).SetRaycastTarget(true);

    // Across the 920-wide card the icon takes 36 to 196, the title 230 to 640 and the price pill
    // 674 to 884. Widening the title by more than 34 would run it under the price.
    engine::GameObject& iconBack = Pinned(face, "IconBack", {0, 0.5f}, {36, 0}, {160, 160});
    Rounded(iconBack, kSoft, 40);
    engine::GameObject& iconObject = Centred(iconBack, "Icon", {128, 128});
    auto& icon = iconObject.AddComponent<engine::Image>();
    icon.SetRaycastTarget(false);

    engine::GameObject& title = Pinned(face, "Title", {0, 0.5f}, {230, 34}, {410, 84});
    // Long category names shrink from 58 down to 36 to stay inside the 410-wide box.
    Text(title, "", 58, kInk, TextAnchor::MiddleLeft, true).SetBestFit(true, 36, 58);
    engine::GameObject& progress = Pinned(face, "Progress", {0, 0.5f}, {230, -48}, {300, 60});
    Text(progress, "", 42, scenelook::kMuted, TextAnchor::MiddleLeft, false);

    // The price while the category is locked: a coin and its amount.
    engine::GameObject& price = Pinned(face, "Price", {1, 0.5f}, {-36, 0}, {210, 90});
    Rounded(price, kSoft, 45);
    engine::GameObject& coin = Pinned(price, "Coin", {0, 0.5f}, {12, 0}, {66, 66});
    Disc(coin, kCoin);
    engine::GameObject& coinGlyph = coin.AddChild("Glyph");
    Fill(coinGlyph);
    Text(coinGlyph, "\uF155", 38, engine::Color::White(), TextAnchor::MiddleCenter, true);
    engine::GameObject& priceLabel = Pinned(price, "Label", {0, 0.5f}, {90, 0}, {110, 70});
    engine::Label& amount = Text(priceLabel, "", 44, kInk, TextAnchor::MiddleLeft, true);

    // The ribbon of a completed category, over the card's corner.
    engine::GameObject& ribbon = Pinned(card, "Ribbon", {1, 1}, {-30, 24}, {210, 64});
    Rounded(ribbon, kDone, 32);
    engine::GameObject& ribbonPicture = ribbon.AddChild("Picture");
    Fill(ribbonPicture);
    Text(ribbonPicture, "\uF00C", 40, engine::Color::White(), TextAnchor::MiddleCenter, false);
    ribbon.SetActive(false);

    auto& button = card.AddComponent<engine::Button>();
    auto& manager = card.AddComponent<LevelSelectionCardManager>();
    manager.playButton = &button;
    manager._categoryIcon = &icon;
    manager._categoryTitle = title.GetComponent<engine::Label>();
    manager._categorylevelsCompletedLabel = progress.GetComponent<engine::Label>();
    manager._priceSection = &price;
    manager._categoryPriceLabel = &amount;
    manager._categoryRibbon = &ribbon;
    // This is the object with the check glyph, a text child of the ribbon and not an Image.
    manager._ribbonImage = &ribbonPicture;
    return manager;
}

void BuildCategoryScene(engine::Scene& scene) {
    const auto [canvas, background, safeArea] = scenelook::BuildScreenCanvas(scene);

    // The header stacks downwards from the safe area's top: the bar takes 40 to 170, the title 190
    // to 310, and the list starts at 340. Changing one height means moving what lies below it.
    engine::GameObject& bar = scenelook::TopBand(safeArea, "TopBar", 40, 130, 50);
    engine::GameObject& back = Pinned(bar, "BackButton", {0, 0.5f}, {0, 0}, {120, 120});
    SoftShadow(back, {120, 120}, 60, 0.6f);
    Disc(back, kCard).SetRaycastTarget(true);
    engine::GameObject& arrow = back.AddChild("Glyph");
    Fill(arrow);
    Text(arrow, "\uF053", 56, kAccent, TextAnchor::MiddleCenter, false);
    back.AddComponent<engine::Button>();
    back.AddComponent<LoadSceneButton>().sceneToLoad = LoadSceneButton::SceneToLoad::Home;

    engine::GameObject& title = scenelook::Pinned(safeArea, "Title", {0.5f, 1}, {0, -190}, {900, 120});
    // The text is looked up once, while the scene is built.
    Text(title, LocalisationManager::GetLocalisedText(LocalisationKeys::Home::CATEGORY_SCENE_TITLE), 90, kInk,
         TextAnchor::MiddleCenter, true);

    // The list scrolls between the title and the bottom of the screen.
    engine::GameObject& listArea = safeArea.AddChild("List");
    listArea.transform().Stretch();
    // With the area stretched over its parent, the offsets are insets: 340 off the top for the
    // header and 40 off the bottom.
    listArea.transform().SetOffsetMax({0, -340});
    listArea.transform().SetOffsetMin({0, 40});
    auto& scroll = listArea.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    engine::GameObject& viewport = listArea.AddChild("Viewport");
    viewport.transform().Stretch();
    engine::GameObject& content = viewport.AddChild("Content");
    // Anchors and pivot at the top centre keep the upper edge in place, so the content grows
    // downwards as cards are added.
    content.transform().SetAnchorMin({0.5f, 1});
    content.transform().SetAnchorMax({0.5f, 1});
    content.transform().SetPivot({0.5f, 1});
    // Leaves 30 on each side of a card. The height is only a starting value, as the size fitter
    // below sets it from the layout.
    content.transform().SetSizeDelta({kCardSize.x + 60, kCardSize.y});
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = kSpacing;
    layout.padding.top = 30;
    layout.padding.bottom = 30;
    layout.childAlignment = TextAnchor::UpperCenter;
    // Without these two, spare room would be shared out among the cards instead of keeping them
    // packed at the top with the fixed spacing.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    // Gives the scroll view its range: three cards need 3 * 230 + 2 * 30 + 60 of padding = 810.
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.SetViewport(&viewport.transform());
    scroll.SetContent(&content.transform());

    auto& creator = content.AddComponent<LevelSelectionListCreator>();
    // Hands over the function itself; no card is built at this point.
    creator.cardTemplate = BuildCard;

    engine::GameObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<TweenInitializer>();
    // Answers the back key, separately from the on-screen button, and both lead home. A change of
    // destination has to be made in both places.
    managers.AddComponent<BackButton>().action = BackButton::Action::GoHome;
}

}  // namespace

void RegisterCategoryScene() { engine::SceneManager::Instance().Register(Constants::CATEGORY_SCENE, BuildCategoryScene); }
