/*
 * Builds a ready-wired wheel from plain shapes and supplies the default look of a piece and of a
 * separator line. BuildWheelOfLuck creates the fixed parts, the turning disc and the empty parents
 * for pieces and lines, then hands these objects to a WheelOfLuck. That component later calls
 * DefaultPiece and DefaultLine for each piece, unless it was given templates of its own. Both draw
 * around the centre of the disc and take their radius from the rectangles already laid out.
 */
#include "wheel/WheelOfLuckLayout.h"

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SvgLibrary.h"
#include "engine/ui/DrawLayerGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "wheel/WheelOfLuck.h"

namespace PelmorGames::PickerWheelUI::wheellayout {

namespace {

// Drawn in this order inside the disc: wedges, then lines, then what is on the pieces.
constexpr int kWedgeLayer = 0;
constexpr int kLineLayer = 1;
constexpr int kPieceLayer = 2;

constexpr engine::Color kInk{0.17f, 0.16f, 0.29f, 1};
constexpr engine::Color kRim{0.30f, 0.22f, 0.68f, 1};
constexpr engine::Color kRimLight{0.42f, 0.33f, 0.86f, 1};

constexpr std::array<engine::Color, 8> kWedges{{
    {1.00f, 0.80f, 0.36f, 1},  // sun
    {0.62f, 0.86f, 0.98f, 1},  // sky
    {1.00f, 0.64f, 0.60f, 1},  // coral
    {0.72f, 0.93f, 0.70f, 1},  // mint
    {0.86f, 0.76f, 1.00f, 1},  // lilac
    {1.00f, 0.86f, 0.60f, 1},  // apricot
    {0.60f, 0.90f, 0.88f, 1},  // teal
    {1.00f, 0.74f, 0.86f, 1},  // pink
}};

// A teardrop pointing down, white-edged.
constexpr const char* kPointerSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="100" viewBox="0 0 80 100">
<path d="M40 96 L9 34 A34 34 0 1 1 71 34 Z" fill="#FF5A6E" stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"/>
<circle cx="40" cy="34" r="12" fill="#FFFFFF"/></svg>)";

engine::GameObject& Centred(engine::GameObject& parent, const std::string& name, engine::Vec2 size) {
    engine::GameObject& o = parent.AddChild(name);
    o.transform().Pin({0.5f, 0.5f}, {0, 0}, size);
    return o;
}

engine::Image& Disc(engine::GameObject& o, engine::Color color) {
    auto& image = o.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::Circle());
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// With no size of its own, the child fills exactly the area between its anchors, given as
// fractions of the parent. Icon and texts therefore follow the body when GeneratePieces resizes it
// after drawing.
engine::GameObject& Stretched(engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin,
                              engine::Vec2 anchorMax) {
    engine::GameObject& o = parent.AddChild(name);
    o.transform().SetAnchors(anchorMin, anchorMax);
    o.transform().SetSizeDelta({0, 0});
    return o;
}

engine::Label& PieceText(engine::GameObject& o, float size, int minSize) {
    auto& label = o.AddComponent<engine::Label>();
    label.SetFontSize(size);
    label.SetBold(true);
    label.SetColor(kInk);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetWrap(false);
    // Text stays on one line and shrinks to fit: an amount starts at 40 and may go down to 22.
    label.SetBestFit(true, minSize, static_cast<int>(size));
    label.SetRaycastTarget(false);
    label.SetDrawLayer(kPieceLayer);
    return label;
}

}  // namespace

void DefaultPiece(engine::GameObject& piece, int index, int count) {
    // The same whole-degree division as WheelAngles::ForCount. The two must agree, or the wedges
    // drift away from the lines and the landing angles.
    const float pieceAngle = count > 0 ? static_cast<float>(360 / count) : 0.0f;

    engine::GameObject& wedge = piece.AddChild("Wedge");
    wedge.transform().Stretch();
    // The colours repeat after eight pieces, so piece 8 has the colour of piece 0.
    auto& fill = Disc(wedge, kWedges[static_cast<std::size_t>(index) % kWedges.size()]);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Radial360);
    // Filled clockwise from the top, an unturned wedge of 45 degrees covers 0 to 45. The rotation
    // below makes piece 0 cover -22.5 to 22.5, and piece 2, turned by 22.5 - 90 = -67.5, cover
    // 67.5 to 112.5.
    fill.SetFillOrigin(engine::FillOrigin::RadialTop);
    fill.SetFillClockwise(true);
    fill.SetFillAmount(pieceAngle / 360.0f);
    fill.SetDrawLayer(kWedgeLayer);
    // Centred on the piece: half a piece back, then the piece's own place.
    wedge.transform().SetLocalRotation(pieceAngle * 0.5f - pieceAngle * static_cast<float>(index));

    engine::GameObject& body = piece.AddChild(WheelOfLuck::kBodyName);
    // Anchored at the centre because RotateAroundCentre treats the anchored position as an offset
    // from there.
    body.transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Out from the centre, towards the rim; the wheel turns it to its place.
    const float radius = piece.transform().rect().height * 0.5f;
    // The fallback of 168 is 0.6 of a radius of 280, the same radius DefaultLine falls back to.
    body.transform().SetAnchoredPosition({0, radius > 0 ? radius * 0.6f : 168});

    // Icon, amount and label are stacked from top to bottom, meeting at 0.44 and 0.16 of the
    // body's height. The texts reach a tenth of the width past either side.
    engine::GameObject& icon = Stretched(body, WheelOfLuck::kIconName, {0.08f, 0.44f}, {0.92f, 1.0f});
    auto& image = icon.AddComponent<engine::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    image.SetDrawLayer(kPieceLayer);
    PieceText(Stretched(body, WheelOfLuck::kAmountName, {-0.1f, 0.16f}, {1.1f, 0.44f}), 40, 22);
    PieceText(Stretched(body, WheelOfLuck::kLabelName, {-0.1f, 0.0f}, {1.1f, 0.16f}), 20, 12);
}

void DefaultLine(engine::GameObject& line) {
    engine::RectTransform& t = line.transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot at the lower end sits on the wheel's centre, so turning the line swings it like a
    // clock hand.
    t.SetPivot({0.5f, 0.0f});
    const float radius = line.Parent() ? line.Parent()->transform().rect().height * 0.5f : 280;
    t.SetSizeDelta({6, radius});
    auto& image = line.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::RoundedRect(3));
    image.SetColor({1, 1, 1, 0.95f});
    image.SetRaycastTarget(false);
    image.SetDrawLayer(kLineLayer);
}

// The wheel comes back without pieces. The caller fills wheelPieces before it starts or first
// spins, as the pieces are made only once.
WheelOfLuck& BuildWheelOfLuck(engine::GameObject& parent, float diameter) {
    // Registered before the pointer's image asks for the sprite by the same name.
    engine::Svg::Register(kPointerSprite, kPointerSvg);

    engine::GameObject& root = Centred(parent, "PickerWheel", {diameter, diameter});
    Disc(Centred(root, "Shadow", {diameter + 44, diameter + 44}), {0.10f, 0.06f, 0.25f, 0.18f})
        .transform()
        .SetAnchoredPosition({0, -12});
    // The two rim discs are 40 and 16 wider than the wheel, which leaves rings 12 and 8 wide
    // around it.
    Disc(Centred(root, "Rim", {diameter + 40, diameter + 40}), kRim);
    Disc(Centred(root, "RimLight", {diameter + 16, diameter + 16}), kRimLight);

    engine::GameObject& circle = Centred(root, "Circle", {diameter, diameter});
    // White shows wherever no wedge reaches: seven pieces of 51 degrees cover 357 and leave a gap
    // of 3.
    Disc(circle, engine::Color::White());
    circle.AddComponent<engine::DrawLayerGroup>();
    // Pieces and lines are children of the disc, so they turn with it; rim, hub and pointer hang
    // on the root and stay still.
    engine::GameObject& pieces = circle.AddChild("Pieces");
    pieces.transform().Stretch();
    engine::GameObject& lines = circle.AddChild("Lines");
    lines.transform().Stretch();

    // The hub covers the middle, where the separator lines meet.
    Disc(Centred(root, "HubRing", {104, 104}), kRim);
    Disc(Centred(root, "Hub", {76, 76}), engine::Color::White());

    engine::GameObject& pointer = root.AddChild("Pointer");
    pointer.transform().Pin({0.5f, 1.0f}, {0, 44}, {80, 100});
    auto& arrow = pointer.AddComponent<engine::Image>();
    arrow.SetSprite(engine::Sprite::FromFile(kPointerSprite));
    arrow.SetPreserveAspect(true);
    arrow.SetRaycastTarget(false);

    auto& tick = root.AddComponent<engine::AudioSource>();
    tick.SetClip(engine::AudioClip::Load(kTickSound));
    tick.SetVolume(0.6f);

    auto& wheel = root.AddComponent<WheelOfLuck>();
    // The root is what OnValidate scales, pointer and hub included: at the default wheelSize of
    // 1.5, a diameter of 560 shows as 840.
    wheel.PickerWheelTransform = &root;
    wheel.wheelCircle = &circle;
    wheel.wheelPiecesParent = &pieces;
    wheel.linesParent = &lines;
    wheel.audioSource = &tick;
    return wheel;
}

}  // namespace PelmorGames::PickerWheelUI::wheellayout
