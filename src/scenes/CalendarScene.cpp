// "CalendarScene": the daily calendar. One month at a time: its name (and
// year for earlier years) between the arrows, the weekday initials, the day
// grid, and the gift bar with the month's stars, four progress bars and four
// gift boxes. Pressing a playable day opens its puzzle.
//
//   Canvas
//     Background
//     SafeArea
//       TopBar                   "BackButton" (CalendarBackButton, home), "Title"
//       CalendarCard
//         MonthHeader            MonthSelectorManager: "LeftArrow", "RightArrow";
//                                "MonthLabel" (MontLabelManager), "YearLabel" (YearLabelManager)
//         Weekdays               DayLabelManager: "Day0".."Day6"
//         DayGrid                GridLayoutGroup (7 columns), MontViewManager: the cells
//       GiftBar                  GiftBarGiftsManager, GiftBarManager
//         Caption                "Stars this month"
//         StarCount              GiftBarStarManager: "Icon" (with its burst), "Label"
//         Track/Bar0..Bar3       filled images
//         Gift0..Gift3           GiftBarGiftBoxManager: "Ready", "Picture", "Collected", "Label"
//         Pays0..Pays3           what each gift pays: "Icon", "Label"
//       Effects                  StarUnlockedAnimationManager (the flying stars)
//   Managers                     CalendarDataLoader, CalendarDayPlayer, TweenInitializer
#include <array>
#include <string>

#include "calendar/CalendarBackButton.h"
#include "calendar/CalendarDataLoader.h"
#include "calendar/CalendarDayPlayer.h"
#include "calendar/DayLabelManager.h"
#include "calendar/GiftBarGiftBoxManager.h"
#include "calendar/GiftBarGiftsManager.h"
#include "calendar/GiftBarManager.h"
#include "calendar/GiftBarStarManager.h"
#include "calendar/MontLabelManager.h"
#include "calendar/MontViewManager.h"
#include "calendar/MonthSelectorManager.h"
#include "calendar/StarUnlockedAnimationManager.h"
#include "calendar/YearLabelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisedTextBehaviour.h"
#include "progress/Constants.h"
#include "scenes/CalendarSceneCells.h"
#include "scenes/SceneLook.h"
#include "scenes/Scenes.h"
#include "scenes/fx/PlayFxTemplates.h"
#include "scenes/popups/PopupLook.h"
#include "ui/animations/PulseAnimation.h"
#include "ui/animations/TweenInitializer.h"
#include "ui/screen/CanvasAdjuster.h"
#include "ui/screen/CanvasHelper.h"
#include "ui/screen/PortraitColumn.h"

namespace {

using engine::TextAnchor;
using engine::Vec2;

// Widths, heights and offsets share the canvas's layout units. The day grid, 974 wide, has to fit
// inside this width.
constexpr float kCardWidth = 1000;
constexpr float kRoundButton = 112;
constexpr float kCalendarCardTop = 176;
constexpr float kMonthHeaderHeight = 156;
constexpr float kWeekdaysTop = 170;
constexpr float kGridTop = 246;
// Room for six week rows, which a 31-day month starting on the last weekday needs: 246 + 6 x 148 +
// 5 x 8 + 28 = 1202. The 148 and 8 repeat the heights in kDayCell and kDaySpacing, declared
// further down, and must change with them.
constexpr float kCalendarCardHeight = kGridTop + 6 * 148 + 5 * 8 + 28;
// Follows from the calendar card, 176 + 1202 + 28 = 1406, so a taller card pushes the gift bar
// down with the same gap.
constexpr float kGiftBarTop = kCalendarCardTop + kCalendarCardHeight + 28;
// Holds three layers, measured from the card's top: the boxes at 22 to 202, the track at 230 to
// 256 and the pay rows at 270 to 320.
constexpr float kGiftBarHeight = 330;
constexpr float kArrowButton = 96;
constexpr Vec2 kDayCell{134, 148};
constexpr Vec2 kDaySpacing{6, 8};
// Sets the number of track segments, boxes and pay rows together. Four segments of 160 leave room
// for boxes 140 wide; five would be 128 each, and the boxes would overlap.
constexpr int kRewards = 4;
// Left and right are measured from the card's left edge, and Y is negative because it runs down
// from the top. The track starts at 250, clear of the caption, which ends at 24 + 220 = 244.
constexpr float kTrackLeft = 250, kTrackRight = 890, kTrackY = -230, kTrackHeight = 26;

// Returns the card and not its face, so whatever callers add becomes a sibling made after the
// shadow and the face.
engine::GameObject& WhiteCard(engine::GameObject& parent, const std::string& name, float top, float height) {
    engine::GameObject& card = popuplook::FromTop(parent, name, top, {kCardWidth, height});
    scenelook::StretchedShadow(card, popuplook::kCardRadius, 0.8f);
    engine::GameObject& face = card.AddChild("Face");
    popuplook::Fill(face);
    popuplook::Rounded(face, popuplook::kCard, popuplook::kCardRadius);
    return card;
}

// A round white button with an icon glyph.
engine::GameObject& RoundButton(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 offset,
                                const char* glyph, float size = kRoundButton, bool raised = true) {
    // The object carries the Button, while its "Face" child takes the touches and serves as the
    // target graphic. With `raised` off there is no shadow and the face takes the soft colour, for
    // buttons that sit on a white card.
    engine::GameObject& o = scenelook::Pinned(parent, name, anchor, offset, {size, size});
    // The radius stays one unit inside the disc's edge: 112 x 0.5 - 1 = 55.
    if (raised) scenelook::StretchedShadow(o, size * 0.5f - 1, 0.8f);
    engine::GameObject& faceObject = o.AddChild("Face");
    popuplook::Fill(faceObject);
    engine::Image& face = popuplook::Disc(faceObject, raised ? popuplook::kCard : popuplook::kSoft);
    face.SetRaycastTarget(true);
    engine::GameObject& icon = o.AddChild("Icon");
    popuplook::Fill(icon);
    popuplook::Text(icon, glyph, 44, popuplook::kAccent, TextAnchor::MiddleCenter, false);
    engine::Button& button = o.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    return o;
}

// Passes on only the safe area, the parent of the top bar, both cards and the effects layer.
engine::GameObject& BuildCanvas(engine::Scene& scene) { return scenelook::BuildScreenCanvas(scene).safeArea; }

// At the top of the calendar's card: the month between its arrows, the year under it.
void BuildMonthHeader(engine::GameObject& card, CalendarDataLoader& loader) {
    engine::GameObject& header = scenelook::TopBand(card, "MonthHeader", 20, kMonthHeaderHeight, 36);
    // The arrows are anchored to the header's left and right edges, and the month and year to its
    // centre line, so a longer month name doesn't move the arrows.
    engine::GameObject& left = RoundButton(header, "LeftArrow", {0, 0.5f}, {0, 0}, "\uF053", kArrowButton, false);
    engine::GameObject& right = RoundButton(header, "RightArrow", {1, 0.5f}, {0, 0}, "\uF054", kArrowButton, false);
    engine::GameObject& month = popuplook::Pinned(header, "MonthLabel", {0.5f, 1}, {0, -4}, {640, 96});
    popuplook::Text(month, "", 72, popuplook::kInk, TextAnchor::MiddleCenter, true).SetWrap(false);
    // The label is looked up on the object itself, so the Text call has to come first. The same
    // order holds for the year, the star count, the thresholds and the pay labels.
    month.AddComponent<MontLabelManager>()._label = month.GetComponent<engine::Label>();
    engine::GameObject& year = popuplook::Pinned(header, "YearLabel", {0.5f, 0}, {0, 4}, {400, 52});
    popuplook::Text(year, "", 42, scenelook::kMuted, TextAnchor::MiddleCenter, true).SetWrap(false);
    auto& yearLabel = year.AddComponent<YearLabelManager>();
    yearLabel._label = year.GetComponent<engine::Label>();
    // The year label and the selector get the same loader as the day grid, so the header and the
    // grid follow one source for the month on show.
    yearLabel._calendarDataLaoder = &loader;
    auto& selector = header.AddComponent<MonthSelectorManager>();
    selector._calendarDataLaoder = &loader;
    // The selector is given the arrow objects, not their Button components.
    selector._leftArrowButton = &left;
    selector._rightArrowButton = &right;
}

// Builds the header, the weekday row and the day grid, and returns the grid's view because the
// star flight needs it.
MontViewManager& BuildCalendarCard(engine::GameObject& safeArea, CalendarDataLoader& loader) {
    engine::GameObject& card = WhiteCard(safeArea, "CalendarCard", kCalendarCardTop, kCalendarCardHeight);
    BuildMonthHeader(card, loader);
    // Seven cells and six gaps: 7 x 134 + 6 x 6 = 974, which leaves 26 of the card's 1000 units
    // for the side margins.
    const float gridWidth = 7 * kDayCell.x + 6 * kDaySpacing.x;
    engine::GameObject& weekdays = popuplook::FromTop(card, "Weekdays", kWeekdaysTop, {gridWidth, 70});
    for (int i = 0; i < 7; ++i) {
        // Steps by cell plus gap, the same 140 as the grid's columns, so each initial stands over
        // its column: "Day6" starts at 840 and ends at 974, the grid's right edge.
        engine::GameObject& label = popuplook::Pinned(weekdays, "Day" + std::to_string(i), {0, 0.5f},
                                                      {static_cast<float>(i) * (kDayCell.x + kDaySpacing.x), 0},
                                                      {kDayCell.x, 70});
        popuplook::Text(label, "", 40, scenelook::kMuted, TextAnchor::MiddleCenter, true).SetWrap(false);
    }
    // Added once the seven labels exist, and given no references to them, unlike the managers that
    // have their labels assigned here.
    weekdays.AddComponent<DayLabelManager>();

    // The height covers six full rows, 6 x 148 + 5 x 8 = 928, so a shorter month leaves space at
    // the bottom and the card keeps its size.
    engine::GameObject& grid = popuplook::FromTop(card, "DayGrid", kGridTop, {gridWidth, 6 * kDayCell.y + 5 * kDaySpacing.y});
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    layout.cellSize = kDayCell;
    layout.spacing = kDaySpacing;
    // The column count is fixed at seven, one per weekday. Any other number would put days under
    // the wrong initial.
    layout.constraint = engine::GridConstraint::FixedColumnCount;
    layout.constraintCount = 7;
    auto& view = grid.AddComponent<MontViewManager>();
    view._calendarDateLoader = &loader;
    // The templates are passed as names that the view looks up later, so calendarcells::Register
    // has to run before any cell is made.
    view.emptyDayTemplate = calendarcells::kEmptyDay;
    view.dayTemplate = calendarcells::kDay;
    view.grid = &grid;
    return view;
}

// Returns the star count and not the bar, because the flying stars end at its "Icon" child.
engine::GameObject& BuildGiftBar(engine::GameObject& safeArea) {
    engine::GameObject& bar = WhiteCard(safeArea, "GiftBar", kGiftBarTop, kGiftBarHeight);

    // The month's stars, at the left, under their caption.
    engine::GameObject& caption = popuplook::Pinned(bar, "Caption", {0, 1}, {24, -24}, {220, 96});
    popuplook::Text(caption, "", 32, scenelook::kMuted, TextAnchor::MiddleCenter, true).SetWrap(true);
    // The caption is created empty and gets its words through the key, as the scene's title does.
    caption.AddComponent<LocalisedTextBehaviour>().TextKey = LocalisationKeys::Calendar::CALENDAR_GIFT_BAR_TITLE;
    engine::GameObject& count = popuplook::Pinned(bar, "StarCount", {0, 1}, {44, -126}, {180, 180});
    engine::GameObject& icon = popuplook::FromTop(count, "Icon", 0, {120, 120});
    engine::Image& star = icon.AddComponent<engine::Image>();
    star.SetSprite(engine::Sprite::FromFile(PlayFx::kStarSprite));
    star.SetPreserveAspect(true);
    star.SetRaycastTarget(false);
    // The burst hangs under the icon so that it stays with the star. Instantiate's result is
    // checked before use below; without a burst the manager's particle reference stays unset.
    engine::GameObject* burst = engine::Prefabs::Instantiate(PlayFx::kStarParticleBurst, icon);
    engine::GameObject& label = popuplook::FromBottom(count, "Label", -10, {180, 70});
    popuplook::Text(label, "0", 56, popuplook::kInk, TextAnchor::MiddleCenter, true).SetWrap(false);
    auto& stars = count.AddComponent<GiftBarStarManager>();
    stars._starLabel = label.GetComponent<engine::Label>();
    if (burst) stars.starParticleSystem = burst->GetComponent<engine::ParticleBurst>();

    // One stretch of the track and one box per reward.
    engine::GameObject& track = popuplook::Pinned(bar, "Track", {0, 1}, {kTrackLeft, kTrackY}, {kTrackRight - kTrackLeft, kTrackHeight});
    popuplook::Rounded(track, popuplook::kSoft, kTrackHeight * 0.5f);
    // Each reward gets an equal stretch of the track: (890 - 250) / 4 = 160.
    const float segment = (kTrackRight - kTrackLeft) / kRewards;
    // Both managers are added before the loop, which appends to their lists in step: entry i of
    // the bars and entry i of the gifts belong to the same reward, from left to right.
    auto& bars = bar.AddComponent<GiftBarManager>();
    auto& gifts = bar.AddComponent<GiftBarGiftsManager>();
    for (int i = 0; i < kRewards; ++i) {
        // Inset by 3 at each end, so neighbouring bars are 6 apart: bar 1 runs from 163 to 317
        // within the track. The height of 18 leaves a rim of 4 above and below.
        engine::GameObject& fillObject = popuplook::Pinned(track, "Bar" + std::to_string(i), {0, 0.5f},
                                                           {static_cast<float>(i) * segment + 3, 0}, {segment - 6, kTrackHeight - 8});
        engine::Image& fill = popuplook::Rounded(fillObject, scenelook::kStar, (kTrackHeight - 8) * 0.5f);
        // A filled image shows part of itself according to the fill amount, so progress needs no
        // resizing. It starts empty.
        fill.SetType(engine::ImageType::Filled);
        fill.SetFillMethod(engine::FillMethod::Horizontal);
        fill.SetFillAmount(0);
        bars._loadingBars.emplace_back(&fill);

        // Centres the 140-wide box on the end of its segment, where that reward is reached. For i
        // = 0 it starts at 250 + 160 - 70 = 340 and its middle is 410; for i = 3 the middle is
        // 890, the track's right end.
        const float x = kTrackLeft + static_cast<float>(i + 1) * segment - 70;
        engine::GameObject& gift = popuplook::Pinned(bar, "Gift" + std::to_string(i), {0, 1}, {x, -22}, {140, 180});
        engine::GameObject& glow = popuplook::FromTop(gift, "Ready", 0, {140, 140});
        popuplook::Disc(glow, {1.0f, 0.87f, 0.45f, 0.55f});
        auto& breathe = glow.AddComponent<PulseAnimation>();
        // The glow swells from 140 to about 157 units across, past the 128-unit picture, so it
        // shows around the box.
        breathe._increasingSize = {1.12f, 1.12f, 1};
        breathe._duration = 0.7f;
        engine::GameObject& picture = popuplook::FromTop(gift, "Picture", 6, {128, 128});
        engine::Image& box = picture.AddComponent<engine::Image>();
        box.SetSprite(engine::Sprite::FromFile(calendarcells::kGiftShut));
        box.SetPreserveAspect(true);
        // The picture takes the touches for the gift's Button, whose target graphic it is; the
        // star and pay icons have theirs turned off.
        box.SetRaycastTarget(true);
        engine::GameObject& collected = popuplook::Pinned(gift, "Collected", {1, 1}, {-4, -4}, {52, 52});
        popuplook::Disc(collected, {0.36f, 0.72f, 0.42f, 1});
        engine::GameObject& tick = collected.AddChild("Icon");
        popuplook::Fill(tick);
        popuplook::Text(tick, "\uF00C", 30, engine::Color::White(), TextAnchor::MiddleCenter, false);
        engine::GameObject& threshold = popuplook::FromBottom(gift, "Label", 0, {140, 48});
        popuplook::Text(threshold, "", 38, scenelook::kMuted, TextAnchor::MiddleCenter, true).SetWrap(false);
        // Under the track: what the box pays.
        engine::GameObject& pays = popuplook::Pinned(bar, "Pays" + std::to_string(i), {0, 1}, {x, -270}, {140, 50});
        engine::GameObject& payIcon = popuplook::Pinned(pays, "Icon", {0, 0.5f}, {0, 0}, {46, 46});
        engine::Image& payImage = payIcon.AddComponent<engine::Image>();
        payImage.SetPreserveAspect(true);
        payImage.SetRaycastTarget(false);
        engine::GameObject& payText = popuplook::Pinned(pays, "Label", {1, 0.5f}, {0, 0}, {92, 50});
        popuplook::Text(payText, "", 34, popuplook::kBody, TextAnchor::MiddleLeft, true).SetWrap(false);

        engine::Button& button = gift.AddComponent<engine::Button>();
        button.SetTargetGraphic(&box);
        auto& manager = gift.AddComponent<GiftBarGiftBoxManager>();
        manager._label = threshold.GetComponent<engine::Label>();
        manager.picture = &box;
        manager.button = &button;
        manager.readyBadge = &glow;
        manager.collectedBadge = &collected;
        // The manager holds both pictures, shut and open, so it can swap them on the one image
        // without building another.
        manager.shutPicture = engine::Sprite::FromFile(calendarcells::kGiftShut);
        manager.openPicture = engine::Sprite::FromFile(calendarcells::kGiftOpen);
        manager.payPicture = &payImage;
        manager.payLabel = payText.GetComponent<engine::Label>();
        gifts.gifts.emplace_back(&manager);
        // Both badges start hidden, after the manager has been given its references to them. Left
        // active, a new scene would show the box as ready and collected at once.
        glow.SetActive(false);
        collected.SetActive(false);
    }
    return count;
}

// Builds the scene from the loader outwards. The calendar card comes before the star flight, which
// needs its view, and the gift bar before it too, since the flight ends at its star icon.
void BuildCalendar(engine::Scene& scene) {
    // Comes first because the day grid refers to its cell templates by name.
    calendarcells::Register();
    // The loader first: every part finds it when it wakes.
    engine::GameObject& managers = scene.CreateObject("Managers");
    auto& loader = managers.AddComponent<CalendarDataLoader>();
    managers.AddComponent<TweenInitializer>();

    engine::GameObject& safeArea = BuildCanvas(scene);
    engine::GameObject& top = scenelook::TopBand(safeArea, "TopBar", 32, kRoundButton, 40);
    engine::GameObject& back = RoundButton(top, "BackButton", {0, 0.5f}, {0, 0}, "\uF015");  // home
    // The button itself only reports the press; this component holds the scene to go to.
    auto& leave = back.AddComponent<CalendarBackButton>();
    leave.button = back.GetComponent<engine::Button>();
    leave.destination = Constants::HOME_SCENE;
    engine::GameObject& title = popuplook::Pinned(top, "Title", {0.5f, 0.5f}, {0, 0}, {640, kRoundButton});
    popuplook::Text(title, "", 60, popuplook::kInk, TextAnchor::MiddleCenter, true).SetWrap(false);
    title.AddComponent<LocalisedTextBehaviour>().TextKey = LocalisationKeys::Calendar::CALENDAR_TITLE;

    MontViewManager& view = BuildCalendarCard(safeArea, loader);
    engine::GameObject& starCount = BuildGiftBar(safeArea);

    // Covers the whole safe area and is added after both cards, so a star can travel from the day
    // grid to the gift bar within one layer.
    engine::GameObject& effects = safeArea.AddChild("Effects");
    effects.transform().Stretch();
    auto& flight = effects.AddComponent<StarUnlockedAnimationManager>();
    flight.starTemplate = PlayFx::kFlyingStar;
    flight.startPositionTest = &effects;
    // Found by name, so the child "Icon" made in BuildGiftBar has to keep that name or the stars
    // lose their goal.
    flight.starAnimationEndPosition = starCount.FindChild("Icon");
    flight.monthView = &view;

    // Sits on the managers object, outside the canvas, and shares the loader with the grid. The
    // puzzle scene is given by name, so nothing here depends on how that scene is built.
    auto& player = managers.AddComponent<CalendarDayPlayer>();
    player.loader = &loader;
    player.puzzleScene = Constants::DAILY_PUZZLE_SCENE;
}

}  // namespace

// Passes the builder itself without calling it, so registering creates no objects; the scene
// manager can run it when the scene is opened.
void RegisterCalendarScene() { engine::SceneManager::Instance().Register(Constants::CALENDAR_SCENE, BuildCalendar); }
