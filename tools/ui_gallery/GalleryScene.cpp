/*
 * Builds a fixed page of sample widgets and registers it as a scene. BuildGallery sets up the
 * canvas and a 1000-unit-wide page, then passes the page to one builder per section with the y
 * where that section starts. The builders place nearly everything through Box, in top-left
 * coordinates, and dress it with Panel, Text and FullText. Those helpers turn raycasts off, so a
 * widget that must react to the pointer turns them on again for its own image. States such as
 * pressed, scrolled or mid-burst are set while building, so a still picture shows them.
 */
#include "tools/ui_gallery/GalleryScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/platform/Display.h"
#include "engine/render/SvgLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

constexpr Color kInk{0.17f, 0.16f, 0.29f, 1};
constexpr Color kMuted{0.45f, 0.44f, 0.56f, 1};
constexpr Color kPanel{1, 1, 1, 1};
constexpr Color kAccent{0.42f, 0.33f, 0.86f, 1};
constexpr Color kOrange{1.0f, 0.58f, 0.22f, 1};
constexpr Color kGreen{0.24f, 0.72f, 0.47f, 1};
constexpr Color kPink{0.95f, 0.36f, 0.55f, 1};
constexpr Color kTrack{0.88f, 0.87f, 0.95f, 1};

constexpr const char* kBadgeSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="140" viewBox="0 0 120 140">
<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd45c"/><stop offset="1" stop-color="#ff9a2e"/></linearGradient></defs>
<path d="M60 4 L112 24 L112 70 C112 104 88 126 60 136 C32 126 8 104 8 70 L8 24 Z" fill="url(#g)" stroke="#c96a12" stroke-width="6"/>
<path d="M60 34 L70 58 L96 60 L76 76 L83 102 L60 88 L37 102 L44 76 L24 60 L50 58 Z" fill="#ffffff" opacity="0.92"/>
</svg>)svg";

// A child placed from its parent's top-left corner (y down), in canvas units.
GameObject& Box(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
    GameObject& o = parent.AddChild(name);
    RectTransform& t = o.transform();
    // Both anchors sit on the parent's top-left corner, so the size delta is the full size and
    // does not change with the parent.
    t.SetAnchors({0, 1}, {0, 1});
    t.SetPivot({0, 1});
    // The layout's own y axis points up, so a box 60 units down gets an anchored y of -60.
    t.SetAnchoredPosition({x, -y});
    t.SetSizeDelta({w, h});
    return o;
}

// Adds a rounded background that ignores the pointer. Callers that want it to be hit must switch
// raycasts on after this call, not before.
Image& Panel(GameObject& o, Color c, float radius) {
    Image& img = o.AddComponent<Image>();
    img.SetColor(c);
    img.SetSprite(Sprite::RoundedRect(radius));
    img.SetRaycastTarget(false);
    return img;
}

// Labels ignore the pointer too, so a press on a caption goes to the image behind it.
Label& Text(GameObject& o, const std::string& text, float size, Color c, TextAnchor align = TextAnchor::UpperLeft,
            bool bold = false) {
    Label& l = o.AddComponent<Label>();
    l.SetText(text);
    l.SetFontSize(size);
    l.SetColor(c);
    l.SetAlignment(align);
    l.SetBold(bold);
    l.SetRaycastTarget(false);
    return l;
}

// Puts the label on a child stretched over the parent, so the text is aligned within the parent's
// whole area and follows its size.
Label& FullText(GameObject& parent, const std::string& text, float size, Color c, TextAnchor align, bool bold = false) {
    GameObject& o = parent.AddChild("Label");
    o.transform().Stretch();
    return Text(o, text, size, c, align, bold);
}

void SectionTitle(GameObject& parent, const std::string& text, float y) {
    Text(Box(parent, "Section", 0, y, 1000, 50), text, 30, kMuted, TextAnchor::MiddleLeft, true);
}

Button& MakeButton(GameObject& parent, const std::string& name, const std::string& caption, float x, float y, Color c) {
    GameObject& o = Box(parent, name, x, y, 300, 110);
    Image& bg = Panel(o, c, 36);
    // Panel has just switched this off. The background is the only part of the button that can be
    // hit, since the caption ignores raycasts.
    bg.SetRaycastTarget(true);
    Button& b = o.AddComponent<Button>();
    ColorBlock colors;
    colors.pressedColor = {0.72f, 0.72f, 0.72f, 1};
    colors.disabledColor = {0.85f, 0.85f, 0.85f, 0.45f};
    b.SetColors(colors);
    FullText(o, caption, 40, Color::White(), TextAnchor::MiddleCenter, true);
    return b;
}

void BuildLabels(GameObject& page, float y) {
    SectionTitle(page, "LABELS", y);
    Text(Box(page, "Small", 0, y + 60, 480, 40), "Small text, 28", 28, kInk);
    Text(Box(page, "Medium", 0, y + 105, 480, 56), "Medium text, 40", 40, kInk);
    Text(Box(page, "Large", 0, y + 165, 480, 80), "Large bold 56", 56, kInk, TextAnchor::UpperLeft, true);
    Text(Box(page, "Rich", 0, y + 245, 480, 60),
         "<color=#6B54DB>Purple</color>, <color=#FF9438>orange</color>, <b>bold</b>", 32, kInk);
    GameObject& wrapBox = Box(page, "WrappedBox", 520, y + 60, 480, 260);
    Panel(wrapBox, kPanel, 28);
    // Margins of 24 and 20 on both sides: 480 - 48 = 432 wide and 260 - 40 = 220 high.
    GameObject& wrapped = Box(wrapBox, "Wrapped", 24, 20, 432, 220);
    Label& w = Text(wrapped,
                    "A wrapped paragraph keeps inside its box, breaking lines between words and centring each one.",
                    32, kInk, TextAnchor::MiddleCenter);
    w.SetWrap(true);
}

void BuildButtons(GameObject& page, float y) {
    SectionTitle(page, "BUTTONS", y);
    MakeButton(page, "ButtonNormal", "Normal", 0, y + 60, kAccent);
    Button& pressed = MakeButton(page, "ButtonPressed", "Pressed", 350, y + 60, kAccent);
    // The press is sent by hand and no release follows, so the button stays in its pressed look.
    pressed.OnPointerDown({});
    Button& disabled = MakeButton(page, "ButtonDisabled", "Disabled", 700, y + 60, kAccent);
    disabled.SetInteractable(false);
}

void BuildImages(GameObject& page, float y) {
    SectionTitle(page, "IMAGES AND SHAPES", y);
    const float top = y + 60;
    Panel(Box(page, "RoundedPanel", 0, top, 180, 150), kAccent, 40);
    Image& circle = Box(page, "Circle", 210, top, 150, 150).AddComponent<Image>();
    circle.SetSprite(Sprite::Circle());
    circle.SetColor(kGreen);
    Image& star = Box(page, "Star", 390, top, 150, 150).AddComponent<Image>();
    star.SetSprite(Sprite::Star());
    star.SetColor(kOrange);
    Image& badge = Box(page, "SvgBadge", 570, top, 130, 150).AddComponent<Image>();
    // The name must match the one BuildGallery registers the drawing under.
    badge.SetSprite(Sprite::FromFile("Gallery/Badge"));
    // The drawing is 120 x 140 and the box 130 x 150; filling the box would stretch it by 1.083
    // across but only 1.071 down.
    badge.SetPreserveAspect(true);
    // A radial fill over a track circle, as the hidden-words meter.
    GameObject& radialHost = Box(page, "RadialTrack", 730, top, 150, 150);
    Image& track = radialHost.AddComponent<Image>();
    track.SetSprite(Sprite::Circle());
    track.SetColor(kTrack);
    // The fill is a child stretched over the track, so the two circles coincide and the track
    // shows where the fill stops.
    GameObject& radialObj = radialHost.AddChild("RadialFill");
    radialObj.transform().Stretch();
    Image& radial = radialObj.AddComponent<Image>();
    radial.SetSprite(Sprite::Circle());
    radial.SetColor(kPink);
    radial.SetType(ImageType::Filled);
    radial.SetFillMethod(FillMethod::Radial360);
    radial.SetFillOrigin(FillOrigin::RadialTop);
    // The caption below is separate text, so a new amount here needs a new percentage there.
    radial.SetFillAmount(0.7f);
    // Centred, as 30 + 90 + 30 = 150. Covering the middle turns the filled disc into a ring 30
    // units thick.
    GameObject& hole = Box(radialHost, "Hole", 30, 30, 90, 90);
    Image& holeImg = hole.AddComponent<Image>();
    holeImg.SetSprite(Sprite::Circle());
    holeImg.SetColor({0.96f, 0.95f, 0.99f, 1});
    FullText(hole, "70%", 28, kInk, TextAnchor::MiddleCenter, true);
    Text(Box(page, "Icons", 900, top, 100, 150), "\uF005\n\uF013", 60, kAccent, TextAnchor::MiddleCenter);

    // Horizontal fill: a progress bar with rounded ends.
    const float barTop = top + 180;
    // A radius of 25 is half the height of 50, which makes the ends full half circles. The fill
    // uses the same box and radius so that it covers the track exactly.
    Panel(Box(page, "BarTrack", 0, barTop, 640, 50), kTrack, 25);
    Image& bar = Box(page, "BarFill", 0, barTop, 640, 50).AddComponent<Image>();
    bar.SetSprite(Sprite::RoundedRect(25));
    bar.SetColor(kGreen);
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0.65f);
    Text(Box(page, "BarLabel", 0, barTop, 640, 50), "65%", 30, Color::White(), TextAnchor::MiddleCenter, true);
    Text(Box(page, "Emoji", 680, barTop - 20, 320, 90), "Emoji \xF0\x9F\x98\x80\xF0\x9F\x8E\x89", 48, kInk,
         TextAnchor::MiddleLeft);
}

void BuildGrid(GameObject& page, float y) {
    SectionTitle(page, "GRID 6 x 6", y);
    GameObject& gridBg = Box(page, "GridPanel", 0, y + 60, 540, 540);
    Panel(gridBg, kPanel, 32);
    GameObject& grid = Box(gridBg, "Grid", 0, 0, 540, 540);
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.constraint = GridConstraint::FixedColumnCount;
    layout.constraintCount = 6;
    layout.padding = {18, 18, 18, 18};
    layout.spacing = {8, 8};
    // Six cells, five gaps of 8 and padding of 18 on each side fill 540 units when a cell is (540
    // - 36 - 40) / 6, about 77.3. The column count, padding and spacing set above must stay in
    // step with these arguments.
    layout.cellSize = {FitCellExtent(540, 18, 18, 8, 6), FitCellExtent(540, 18, 18, 8, 6)};
    // One letter for each of the 36 cells. The loop indexes it directly, so a shorter string would
    // be read past its end.
    const char* letters = "LETTERLOOMWORDSGRIDCELLSFINDTHEMALLX";
    for (int i = 0; i < 36; ++i) {
        GameObject& cell = grid.AddChild("Cell_" + std::to_string(i));
        const bool selected = i >= 6 && i < 11;  // a found word along row 1
        Image& bg = cell.AddComponent<Image>();
        bg.SetSprite(Sprite::RoundedRect(18));
        bg.SetColor(selected ? kOrange : Color{0.94f, 0.93f, 0.99f, 1});
        FullText(cell, std::string(1, letters[i]), 44, selected ? Color::White() : kInk, TextAnchor::MiddleCenter, true);
    }
}

void BuildControls(GameObject& page, float y) {
    // The grid panel is 540 wide and starts at the same y, so this column stands beside it with a
    // gap of 40.
    const float x = 580;
    // Toggle
    GameObject& toggleObj = Box(page, "Toggle", x, y + 60, 420, 80);
    Toggle& toggle = toggleObj.AddComponent<Toggle>();
    GameObject& boxObj = Box(toggleObj, "Background", 0, 8, 64, 64);
    Image& boxImg = Panel(boxObj, kAccent, 16);
    // Panel left raycasts off, and the caption ignores them too, so the box is the part of the
    // toggle that can be pressed.
    boxImg.SetRaycastTarget(true);
    toggle.SetTargetGraphic(&boxImg);
    Label& check = FullText(boxObj, "\uF00C", 40, Color::White(), TextAnchor::MiddleCenter);
    toggle.SetGraphic(&check);
    toggle.SetIsOn(true, false);
    Text(Box(toggleObj, "Caption", 84, 0, 336, 80), "Sound effects", 36, kInk, TextAnchor::MiddleLeft);

    // Input field
    GameObject& fieldObj = Box(page, "InputField", x, y + 160, 420, 96);
    Panel(fieldObj, kAccent, 26);
    // Inset by 4 on every side, so the accent panel behind shows as a thin border. The radius is
    // smaller as well, 23 against 26, to follow the outer corner.
    GameObject& inner = Box(fieldObj, "Inner", 4, 4, 412, 88);
    Image& innerImg = Panel(inner, kPanel, 23);
    innerImg.SetRaycastTarget(true);
    InputField& field = fieldObj.AddComponent<InputField>();
    field.SetTargetGraphic(&innerImg);
    GameObject& placeholder = Box(inner, "Placeholder", 24, 0, 370, 88);
    Label& ph = Text(placeholder, "Your nickname", 34, kMuted, TextAnchor::MiddleLeft);
    // Same box, size and alignment as the placeholder, so typed text starts where the hint stood.
    GameObject& textObj = Box(inner, "Text", 24, 0, 370, 88);
    Label& txt = Text(textObj, "", 34, kInk, TextAnchor::MiddleLeft, true);
    field.SetTextComponent(&txt);
    field.SetPlaceholder(&ph);
    field.SetCharacterLimit(13);
    // Ten characters, within the limit of 13.
    field.SetText("Lola_Words");

    // Scroll rect: a masked list, scrolled a little.
    GameObject& view = Box(page, "ScrollView", x, y + 280, 420, 320);
    Panel(view, kPanel, 28);
    GameObject& viewport = Box(view, "Viewport", 12, 12, 396, 296);
    viewport.AddComponent<RectMask>();
    // The view's panel, the rows and their captions all ignore raycasts. This invisible image
    // gives a drag inside the list something to land on.
    Image& hit = viewport.AddComponent<Image>();
    hit.SetColor(Color::Clear());
    // Starts with no height; the fitter below sets it from the rows. Nine rows of 72 with eight
    // gaps of 10 make 728 units, more than the 296 of the viewport, so there is something to
    // scroll.
    GameObject& content = Box(viewport, "Content", 0, 0, 396, 0);
    auto& list = content.AddComponent<VerticalLayoutGroup>();
    list.spacing = 10;
    list.childControlWidth = true;
    list.childForceExpandHeight = false;
    auto& fit = content.AddComponent<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 1; i <= 9; ++i) {
        GameObject& row = Box(content, "Row_" + std::to_string(i), 0, 0, 396, 72);
        Panel(row, i % 2 ? Color{0.93f, 0.92f, 0.99f, 1} : Color{0.99f, 0.95f, 0.9f, 1}, 20);
        GameObject& caption = Box(row, "Caption", 24, 0, 348, 72);
        Text(caption, "Level " + std::to_string(i) + "  \uF005 " + std::to_string(i % 4), 32, kInk, TextAnchor::MiddleLeft);
    }
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(&content.transform());
    scroll.SetViewport(&viewport.transform());
    scroll.SetHorizontal(false);
    // The content has no height until a layout pass has run. Forcing one here lets the scroll
    // below work with the real size instead of an empty list.
    LayoutRebuilder::ForceRebuildLayoutImmediate(view.transform());
    scroll.ScrollBy({0, 50});
}

void BuildParticles(GameObject& page, float y) {
    SectionTitle(page, "PARTICLE BURST", y);
    GameObject& host = Box(page, "Burst", 0, y + 60, 1000, 220);
    Panel(host, kPanel, 32);
    // Keeps stars that fly past the panel's edge from being drawn over the rest of the page.
    host.AddComponent<RectMask>();
    // Centred in the host: 400 + 200 + 400 = 1000 across and 60 + 100 + 60 = 220 down.
    GameObject& emitter = Box(host, "Emitter", 400, 60, 200, 100);
    ParticleBurst& burst = emitter.AddComponent<ParticleBurst>();
    burst.shape = Sprite::Star();
    burst.startColor = kOrange;
    burst.endColor = kPink.WithAlpha(0.2f);
    burst.startSize = 34;
    burst.endSize = 14;
    burst.startSpeed = 520;
    // Negative y pulls down, because this is the engine's upward axis and not the downward y that
    // Box takes.
    burst.gravity = {0, -300};
    burst.SetBurst(40);
    // A fixed seed, set before Play, so that the burst scatters the same way in each run and
    // pictures can be compared.
    burst.Seed(7);
    burst.Play();
    burst.Simulate(0.18f);  // frozen mid-flight for the picture
}

void BuildGallery(Scene& scene) {
    GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
    // Wider than the reference: fit the height, like the game on tablets.
    const bool wide = Display::width() * 1920 > Display::height() * 1080;
    // The test above compares aspect ratios without dividing. A 1080 x 1920 screen gives equal
    // products and fits the width; 1536 x 2048 gives 2949120 against 2211840 and fits the height.
    scaler.SetMatchWidthOrHeight(wide ? 1.0f : 0.0f);
    // Must come before BuildImages, which asks for the badge by this name.
    Svg::Register("Gallery/Badge", kBadgeSvg);

    GameObject& page = root.AddChild("Page");
    RectTransform& t = page.transform();
    // Hangs from the middle of the top edge, so extra width is shared equally by both sides.
    t.SetAnchors({0.5f, 1}, {0.5f, 1});
    t.SetPivot({0.5f, 1});
    t.SetAnchoredPosition({0, -40});
    // On a canvas of 1080 x 1920 this leaves 40 units free on each side, and with the offset of 40
    // above, 40 at the bottom.
    t.SetSizeDelta({1000, 1840});
    Text(Box(page, "Title", 0, 0, 1000, 80), "Widget gallery", 64, kInk, TextAnchor::MiddleLeft, true);
    // Each start must clear the section before it: labels end at 100 + 60 + 260 = 420, buttons at
    // 610, images at 940. Grid and controls share a start because they stand side by side, and
    // both end at 1540. The particle panel ends at 1840, the page height.
    BuildLabels(page, 100);
    BuildButtons(page, 440);
    BuildImages(page, 630);
    BuildGrid(page, 940);
    BuildControls(page, 940);
    BuildParticles(page, 1560);
}

}  // namespace

void RegisterGalleryScene() { SceneManager::Instance().Register(kGallerySceneName, BuildGallery); }

}  // namespace engine
