// "HomeScene": the hub (see HomeScene.h for the tree).
#include "scenes/HomeScene.h"

#include "calendar/CalendarOpenButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "home/ArcadeGameplayButton.h"
#include "home/BackButton.h"
#include "home/ClassicGamePlayButton.h"
#include "home/GearButton.h"
#include "home/HomeArcadeModeScoreCountLabelManager.h"
#include "home/HomeCategoriesLabelManager.h"
#include "home/HomeCategoryButtonManager.h"
#include "home/HomeCategoryLevelLockLabelManager.h"
#include "home/HomeCategoryNewLabelManager.h"
#include "home/HomeCoinsLabelManager.h"
#include "home/HomeLevelLabelManager.h"
#include "home/HomeMultiplayerButton.h"
#include "home/HomeNewLabelAfterArcadeManager.h"
#include "home/HomeNewLabelMiltiplayerManager.h"
#include "home/HomePopupEventHandler.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "progress/Constants.h"
#include "progress/HomeArcadeModeDateResetter.h"
#include "scenes/SceneLook.h"
#include "scenes/Scenes.h"
#include "scenes/popups/PopupLook.h"
#include "prompts/GameNotificationManager.h"
#include "prompts/ShowAppTrackingPopup.h"
#include "prompts/ShowPrivacyPolicyPopup.h"
#include "ui/animations/TweenInitializer.h"
#include "ui/screen/CanvasAdjuster.h"
#include "ui/screen/CanvasHelper.h"
#include "ui/screen/PortraitColumn.h"
#include "wheelpopup/SpinIconAnimationManager.h"
#include "wheelpopup/WheelOfLuckNumberOfAttemptsLabelManager.h"
#include "wheelpopup/WheelOfLuckShowManager.h"

namespace {

using engine::TextAnchor;
using namespace popuplook;

// In canvas units. BuildModeCard uses this for the card's rectangle and its shadow, and BuildModes
// works out the column's height from it, so changing it here keeps the three in step.
constexpr engine::Vec2 kCardSize{920, 240};
constexpr engine::Color kArcade{0.98f, 0.55f, 0.25f, 1};
constexpr engine::Color kClassic{0.42f, 0.33f, 0.86f, 1};
constexpr engine::Color kMatch{0.16f, 0.67f, 0.60f, 1};
constexpr engine::Color kCategories{0.90f, 0.33f, 0.55f, 1};
// The alpha of 0.62 lets the card's icon and name show through the shade while the mode is locked.
constexpr engine::Color kLockShade{0.17f, 0.16f, 0.29f, 0.62f};

// This hides popuplook::Text, which the using directive above would otherwise bring in, so the
// label builder has to be called by its qualified name in this namespace. The string is fetched
// once, while the scene is being built.
std::string Text(const char* key) { return LocalisationManager::GetLocalisedText(key); }

// Plain references into the scene tree that own nothing. BuildModes lets its cards go out of scope
// when it returns, and the objects live on under the column.
struct ModeCard {
    engine::GameObject& object;
    engine::Button& button;
    engine::GameObject& detail;
};

// A wide white card: a coloured disc with the mode's icon, its name and a
// detail line; the whole card is the button.
ModeCard BuildModeCard(engine::GameObject& modes, const std::string& name, const std::string& glyph,
                       const std::string& caption, engine::Color color) {
    engine::GameObject& object = modes.AddChild(name);
    object.transform().SetSizeDelta(kCardSize);
    SoftShadow(object, kCardSize, 60, 0.8f);
    engine::GameObject& face = object.AddChild("Face");
    Fill(face);
    // The tap is caught by this child, while the Button sits on the card's root, so the face must
    // stay a raycast target below the object that carries the button.
    Rounded(face, kCard, 60).SetRaycastTarget(true);

    engine::GameObject& disc = Pinned(face, "Icon", {0, 0.5f}, {40, 0}, {160, 160});
    Disc(disc, color);
    engine::GameObject& glyphObject = disc.AddChild("Glyph");
    Fill(glyphObject);
    popuplook::Text(glyphObject, glyph, 76, engine::Color::White(), TextAnchor::MiddleCenter, false);

    engine::GameObject& title = Pinned(face, "Caption", {0, 0.5f}, {240, 36}, {520, 90});
    // The name starts at 64 and may shrink to 40, so a long translation still fits the 520 units
    // beside the icon.
    popuplook::Text(title, caption, 64, kInk, TextAnchor::MiddleLeft, true).SetBestFit(true, 40, 64);
    engine::GameObject& detail = Pinned(face, "Detail", {0, 0.5f}, {240, -50}, {520, 64});
    // Left empty here. BuildModes puts a label manager on this object for the arcade, classic and
    // categories cards, and none on the match card. It shares its x offset and width with the
    // caption, so the two lines start at the same left edge.
    popuplook::Text(detail, "", 40, scenelook::kMuted, TextAnchor::MiddleLeft, false).SetBestFit(true, 28, 40);

    engine::GameObject& arrow = Pinned(face, "Arrow", {1, 0.5f}, {-50, 0}, {80, 80});
    // The chevron takes the mode's colour, like the disc. BuildLock pins its larger padlock with
    // the same anchor and offset, so a locked card shows the padlock in place of the arrow.
    popuplook::Text(arrow, "\uF054", 44, color, TextAnchor::MiddleCenter, false);

    auto& button = object.AddComponent<engine::Button>();
    return {object, button, detail};
}

// The shade and padlock over a locked card (taps still reach the card's button).
engine::GameObject& BuildLock(ModeCard& card) {
    // A child of the card's root added after the face, so it lies over the whole card. It is built
    // active, and nothing in this function decides whether the mode is locked: the caller hands
    // the returned object to the mode's button component as objectToDeactivate.
    engine::GameObject& lock = card.object.AddChild("Lock");
    Fill(lock);
    // The radius of 60 is the face's own, so the shade follows the card's rounded corners.
    Rounded(lock, kLockShade, 60);
    engine::GameObject& padlock = Pinned(lock, "Padlock", {1, 0.5f}, {-50, 0}, {110, 110});
    Disc(padlock, engine::Color::White());
    engine::GameObject& glyph = padlock.AddChild("Glyph");
    Fill(glyph);
    popuplook::Text(glyph, "\uF023", 56, kInk, TextAnchor::MiddleCenter, false);
    return lock;
}

// The "new" tag on the card's top right corner, raised 26 units above the edge. It is returned
// bare, and the caller adds the component that belongs to that mode's badge. The radius of 33 is
// half the height of 66, which makes it a pill.
engine::GameObject& BuildNewBadge(ModeCard& card) {
    engine::GameObject& badge = Pinned(card.object, "NewBadge", {1, 1}, {-30, 26}, {170, 66});
    Rounded(badge, kCategories, 33);
    engine::GameObject& caption = badge.AddChild("Caption");
    Fill(caption);
    popuplook::Text(caption, Text(LocalisationKeys::Home::HOME_NEW_BADGE), 36, engine::Color::White(),
                    TextAnchor::MiddleCenter, true);
    return badge;
}

// Coins on the left and the gear on the right of one band. The band is inset 50 units on both
// sides, so under a 1080 wide safe area it spans 1080 - 2 * 50 = 980 units.
void BuildTopBar(engine::GameObject& safeArea) {
    engine::GameObject& bar = scenelook::TopBand(safeArea, "TopBar", 40, 130, 50);
    engine::GameObject& coins = Pinned(bar, "Coins", {0, 0.5f}, {0, 0}, {300, 110});
    // Half the height of 110, so the ends are full half circles. The gear's shadow below uses 60
    // for its 120 unit disc in the same way.
    SoftShadow(coins, {300, 110}, 55, 0.6f);
    Rounded(coins, kCard, 55);
    engine::GameObject& coinIcon = Pinned(coins, "Icon", {0, 0.5f}, {20, 0}, {76, 76});
    Disc(coinIcon, scenelook::kStar);
    engine::GameObject& coinGlyph = coinIcon.AddChild("Glyph");
    Fill(coinGlyph);
    popuplook::Text(coinGlyph, "\uF155", 44, engine::Color::White(), TextAnchor::MiddleCenter, true);
    engine::GameObject& amount = Pinned(coins, "Label", {0, 0.5f}, {110, 0}, {170, 80});
    popuplook::Text(amount, "0", 50, kInk, TextAnchor::MiddleLeft, true).SetBestFit(true, 30, 50);
    amount.AddComponent<HomeCoinsLabelManager>();

    engine::GameObject& gear = Pinned(bar, "GearButton", {1, 0.5f}, {0, 0}, {120, 120});
    SoftShadow(gear, {120, 120}, 60, 0.6f);
    Disc(gear, kCard).SetRaycastTarget(true);
    engine::GameObject& gearGlyph = gear.AddChild("Glyph");
    Fill(gearGlyph);
    popuplook::Text(gearGlyph, "\uF013", 64, kAccent, TextAnchor::MiddleCenter, false);
    gear.AddComponent<engine::Button>();
    // Unlike the components on the mode cards, this one is given no button reference. It shares
    // the object with the Button added just before it, so keep the two together.
    gear.AddComponent<GearButton>();
}

// Logo, title, tagline and the mode column hang from the top of the safe area at fixed offsets
// (175, 372, 482 and 575), not in a layout group, so making one taller means moving those below it
// by hand. The top bar ends at 40 + 130 = 170, just above the logo.
void BuildTitle(engine::GameObject& safeArea) {
    engine::GameObject& logo = scenelook::Pinned(safeArea, "Logo", {0.5f, 1}, {0, -175}, {180, 180});
    Disc(logo, kAccent);
    engine::GameObject& glyph = logo.AddChild("Icon");
    Fill(glyph);
    popuplook::Text(glyph, "L", 116, engine::Color::White(), TextAnchor::MiddleCenter, true);
    engine::GameObject& name = scenelook::Pinned(safeArea, "Title", {0.5f, 1}, {0, -372}, {1000, 120});
    popuplook::Text(name, "Letterloom", 100, kInk, TextAnchor::MiddleCenter, true).SetWrap(false);
    engine::GameObject& tagline = scenelook::Pinned(safeArea, "Tagline", {0.5f, 1}, {0, -482}, {1000, 60});
    popuplook::Text(tagline, Text(LocalisationKeys::Home::HOME_TAGLINE), 40, scenelook::kMuted, TextAnchor::MiddleCenter,
                    false)
        .SetWrap(false);
}

void BuildModes(engine::GameObject& safeArea) {
    // The height holds exactly four cards and the three gaps between them: 4 * 240 + 3 * 30 =
    // 1050. A fifth card needs both counts raised, and the 30 must match the layout's spacing
    // below. The name "Modes" is part of the path in homescene::kModes.
    engine::GameObject& modes = scenelook::Pinned(safeArea, "Modes", {0.5f, 1}, {0, -575}, {kCardSize.x, 4 * kCardSize.y + 3 * 30});
    auto& layout = modes.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 30;
    layout.childAlignment = TextAnchor::UpperCenter;
    // With forced expansion off, spare room is not shared out among the cards, so the gaps stay at
    // 30.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;

    // Arcade gets neither a lock nor a badge, so its button component has no overlay to switch
    // off.
    ModeCard arcade = BuildModeCard(modes, "ArcadeButton", "\uF0E7", Text(LocalisationKeys::Home::HOME_ARCADE_BUTTON), kArcade);
    arcade.object.AddComponent<ArcadeGameplayButton>().button = &arcade.button;
    arcade.detail.AddComponent<HomeArcadeModeScoreCountLabelManager>();

    ModeCard classic =
        BuildModeCard(modes, "ClassicButton", "\uF00A", Text(LocalisationKeys::Home::HOME_CLASSIC_BUTTON), kClassic);
    // The lock is built before the badge, so the badge comes later among the card's children and
    // is not dimmed by the shade. The match and categories cards keep the same order.
    engine::GameObject& classicLock = BuildLock(classic);
    auto& classicButton = classic.object.AddComponent<ClassicGamePlayButton>();
    classicButton.button = &classic.button;
    // The overlay starts visible, and whether it goes away is left to this component.
    classicButton.objectToDeactivate = &classicLock;
    classic.detail.AddComponent<HomeLevelLabelManager>();
    BuildNewBadge(classic).AddComponent<HomeNewLabelAfterArcadeManager>();

    ModeCard match = BuildModeCard(modes, "MatchButton", "\uF0C0", Text(LocalisationKeys::Home::HOME_MATCH_BUTTON), kMatch);
    engine::GameObject& matchLock = BuildLock(match);
    auto& matchButton = match.object.AddComponent<HomeMultiplayerButton>();
    matchButton.button = &match.button;
    matchButton.objectToDeactivate = &matchLock;
    BuildNewBadge(match).AddComponent<HomeNewLabelMiltiplayerManager>();

    ModeCard categories = BuildModeCard(modes, "CategoriesButton", "\uF02C",
                                        Text(LocalisationKeys::Home::HOME_CATEGORIES_BUTTON), kCategories);
    engine::GameObject& categoriesLock = BuildLock(categories);
    // Stands to the left of the padlock, with its text aligned right towards it. As a child of the
    // overlay it disappears together with the lock.
    engine::GameObject& lockLabel = Pinned(categoriesLock, "Label", {1, 0.5f}, {-180, 0}, {300, 70});
    popuplook::Text(lockLabel, "", 40, engine::Color::White(), TextAnchor::MiddleRight, true);
    lockLabel.AddComponent<HomeCategoryLevelLockLabelManager>();
    categories.detail.AddComponent<HomeCategoriesLabelManager>();
    auto& categoriesButton = categories.object.AddComponent<HomeCategoryButtonManager>();
    categoriesButton.button = &categories.button;
    categoriesButton.objectToDeactivate = &categoriesLock;
    BuildNewBadge(categories).AddComponent<HomeCategoryNewLabelManager>();
}

// The wheel of luck: a turning wheel icon with today's spins on a badge; it
// offers itself once a day when the screen starts, and opens on a tap.
void BuildWheelEntry(engine::GameObject& extras) {
    // The returned button sits on the round disc, not on the outer entry, so the glyph and the
    // badge below are looked up and placed relative to the disc.
    engine::Button& button = homescene::AddHomeExtraButton(extras, "WheelButton", "\uF1CD",
                                                           Text(LocalisationKeys::Wheel::WHEEL_OF_LUCK_TITLE));
    engine::GameObject& disc = button.gameObject();
    // The animation goes on the glyph alone, so the disc and the spins badge stay still. The child
    // is found by the name AddHomeExtraButton gives it; if that name changed, the wheel would
    // simply stop turning, without an error.
    if (engine::GameObject* glyph = disc.FindChild("Glyph")) glyph->AddComponent<SpinIconAnimationManager>();
    engine::GameObject& badge = Pinned(disc, "SpinsLeft", {1, 1}, {24, 14}, {96, 52});
    Rounded(badge, kAccent, 26);
    engine::GameObject& count = badge.AddChild("Label");
    Fill(count);
    popuplook::Text(count, "", 30, engine::Color::White(), TextAnchor::MiddleCenter, true);
    count.AddComponent<WheelOfLuckNumberOfAttemptsLabelManager>();
    auto& offer = disc.AddComponent<WheelOfLuckShowManager>();
    // The handler keeps a Ref and tests it on every tap, so an empty one makes the tap do nothing.
    button.onClick.Subscribe([offer = engine::Ref<WheelOfLuckShowManager>(&offer)] {
        if (offer) offer->ShowWheelOfLuck();
    });
}

void BuildExtras(engine::GameObject& safeArea) {
    // The band is 190 high, the height of one entry. Inset by 60 a side it is 960 wide on a 1080
    // canvas, which holds four entries: 4 * 170 + 3 * 60 = 860. The name "Extras" is part of the
    // path in homescene::kExtras.
    engine::GameObject& extras = scenelook::BottomBand(safeArea, "Extras", 36, 190, 60);
    auto& layout = extras.AddComponent<engine::HorizontalLayoutGroup>();
    // Captions are 220 wide on entries of 170, so they overhang their own entry. Neighbouring
    // entries are 170 + 60 = 230 apart, which leaves 10 units between two full captions; a smaller
    // spacing could make them touch.
    layout.spacing = 60;
    layout.childAlignment = TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    // Entries of other features go here (homescene::AddHomeExtraButton).
    engine::Button& calendar = homescene::AddHomeExtraButton(extras, "CalendarButton", "\uF073",
                                                             Text(LocalisationKeys::Home::HOME_CALENDAR_BUTTON));
    auto& openCalendar = calendar.gameObject().AddComponent<CalendarOpenButton>();
    openCalendar.button = &calendar;
    openCalendar.calendarScene = Constants::CALENDAR_SCENE;
    BuildWheelEntry(extras);
}

// Builds the visible tree under the safe area first, then a separate "Managers" object outside the
// canvas for the components that have no place on the screen.
void BuildHome(engine::Scene& scene) {
    const auto [canvas, background, safeArea] = scenelook::BuildScreenCanvas(scene);
    canvas.AddComponent<HomeArcadeModeDateResetter>();

    BuildTopBar(safeArea);
    BuildTitle(safeArea);
    BuildModes(safeArea);
    BuildExtras(safeArea);

    engine::GameObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<TweenInitializer>();
    managers.AddComponent<HomePopupEventHandler>();
    managers.AddComponent<BackButton>().action = BackButton::Action::AskToQuitGame;
    managers.AddComponent<GameNotificationManager>();
    managers.AddComponent<ShowAppTrackingPopup>();
    managers.AddComponent<ShowPrivacyPolicyPopup>();
}

}  // namespace

namespace homescene {

// Builds an entry of 170 x 190 with the disc at the top and the caption at the bottom: 130 + 52 =
// 182 of the 190 units. The Button goes on the disc, so gameObject() of the result is the disc and
// its parent is the entry that the row lays out.
engine::Button& AddHomeExtraButton(engine::GameObject& extras, const std::string& name, const std::string& glyph,
                                   const std::string& caption) {
    engine::GameObject& entry = extras.AddChild(name);
    entry.transform().SetSizeDelta({170, 190});
    engine::GameObject& disc = popuplook::Pinned(entry, "popuplook::Disc", {0.5f, 1}, {0, 0}, {130, 130});
    popuplook::SoftShadow(disc, {130, 130}, 65, 0.6f);
    popuplook::Disc(disc, popuplook::kCard).SetRaycastTarget(true);
    engine::GameObject& glyphObject = disc.AddChild("Glyph");
    popuplook::Fill(glyphObject);
    popuplook::Text(glyphObject, glyph, 64, popuplook::kAccent, TextAnchor::MiddleCenter, false);
    engine::GameObject& label = popuplook::Pinned(entry, "Caption", {0.5f, 0}, {0, 0}, {220, 52});
    popuplook::Text(label, caption, 34, popuplook::kInk, TextAnchor::MiddleCenter, true).SetBestFit(true, 24, 34);
    return disc.AddComponent<engine::Button>();
}

}  // namespace homescene

// Hands the builder over without running it, so this must be called before anything asks for the
// home scene.
void RegisterHomeScene() { engine::SceneManager::Instance().Register(Constants::HOME_SCENE, BuildHome); }
