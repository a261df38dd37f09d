/*
 * Supplies the calendar grid's two cell templates and the two in-memory pictures they draw with.
 * Register files the pictures in the SVG library and the builders with Prefabs under the header's
 * keys. A day cell is built blank, with an empty number, three pale stars and a hidden ring, and
 * its DayViewManager is given pointers to those parts so that it can fill them in. The pictures
 * are looked up by name while a cell is built, so Register has to run before the first one is
 * made.
 */
#include "scenes/CalendarSceneCells.h"

#include "calendar/DayViewManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SvgLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/SceneLook.h"
#include "scenes/fx/PlayFxTemplates.h"
#include "scenes/popups/PopupLook.h"

namespace calendarcells {
namespace {

using engine::TextAnchor;

constexpr float kStarSize = 38;

// The flying star's outline, pale: a star still to earn.
constexpr const char* kStarEmptyDocument = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<path d="M50.0 11.0 L61.2 37.6 L89.9 40.0 L68.1 58.9 L74.7 87.0 L50.0 72.0 L25.3 87.0 L31.9 58.9 L10.1 40.0 L38.8 37.6 Z" fill="#dcd7f2" stroke="#c3bce6" stroke-width="6" stroke-linejoin="round"/>
</svg>)svg";

// The 8-wide stroke straddles the rectangle's edge, so an inset of 4 keeps it whole: it covers 0
// to 8 on the left and ends at 4 + 126 + 4 = 134 on the right. The picture has the cell's own
// size, so it fills the cell without distortion.
constexpr const char* kBorderDocument = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="134" height="148" viewBox="0 0 134 148">
<rect x="4" y="4" width="126" height="140" rx="26" fill="none" stroke="#6b54db" stroke-width="8"/>
</svg>)svg";

void BuildDay(engine::GameObject& root) {
    root.transform().SetSizeDelta({134, 148});
    engine::Image& face = popuplook::Rounded(root, popuplook::kSoft, 28);
    // The face takes the touches for the whole cell; the stars and the ring above it switch theirs
    // off so they don't get in its way.
    face.SetRaycastTarget(true);
    engine::Button& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);

    engine::GameObject& number = popuplook::FromTop(root, "Number", 14, {130, 70});
    popuplook::Text(number, "", 50, popuplook::kInk, TextAnchor::MiddleCenter, true).SetWrap(false);

    // Three stars with two gaps of 4: 3 * 38 + 8 = 122 wide. The stars start at 0, 42 and 84, and
    // the last ends at 122.
    engine::GameObject& stars = popuplook::FromBottom(root, "Stars", 16, {3 * kStarSize + 8, kStarSize});
    engine::Image* images[3] = {};
    const char* names[3] = {"Left", "Center", "Right"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& star =
            popuplook::Pinned(stars, names[i], {0, 0.5f}, {static_cast<float>(i) * (kStarSize + 4), 0}, {kStarSize, kStarSize});
        engine::Image& image = star.AddComponent<engine::Image>();
        image.SetSprite(engine::Sprite::FromFile(kStarEmptySprite));
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        images[i] = &image;
    }

    // Added after the other parts so that the ring draws over them.
    engine::GameObject& border = root.AddChild("SelectedBorder");
    popuplook::Fill(border);
    engine::Image& ring = border.AddComponent<engine::Image>();
    ring.SetSprite(engine::Sprite::FromFile(kBorderSprite));
    ring.SetRaycastTarget(false);
    border.SetActive(false);

    auto& view = root.AddComponent<DayViewManager>();
    view.dayNumberLabel = number.GetComponent<engine::Label>();
    view.selectedBorder = &border;
    view.leftStar = images[0];
    view.centerStar = images[1];
    view.rightStar = images[2];
    view.yellowStarImage = engine::Sprite::FromFile(PlayFx::kStarSprite);
    view.button = &button;
}

// Same size as a day cell, so the days after the blanks keep to their columns.
void BuildEmptyDay(engine::GameObject& root) { root.transform().SetSizeDelta({134, 148}); }

}  // namespace

void Register() {
    engine::Svg::Register(kStarEmptySprite, kStarEmptyDocument);
    engine::Svg::Register(kBorderSprite, kBorderDocument);
    engine::Prefabs::Register(kDay, BuildDay);
    engine::Prefabs::Register(kEmptyDay, BuildEmptyDay);
}

}  // namespace calendarcells
