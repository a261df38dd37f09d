/*
 * Builds the shared pieces that the popup templates are put together from. Pinned places a child
 * and FromTop, FromBottom and Centred are built on it; Rounded, Disc and Text then add one graphic
 * to an object, with taps off. Card, Pill, CloseCross and Badge combine these, and the ones that
 * must catch taps switch them back on. The helpers add children or components on each call, so
 * calling one twice on the same object doubles the piece. InfoIcon stands apart: it draws a
 * texture once and shares it.
 */
#include "scenes/popups/PopupLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace popuplook {

engine::GameObject& Pinned(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 offset,
                           engine::Vec2 size) {
    engine::GameObject& o = parent.AddChild(name);
    o.transform().Pin(anchor, offset, size);
    return o;
}

namespace {

// Coverage of a shape from its signed distance (pixels, negative inside), one pixel of smoothing.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Signed distance to an upright bar with round ends. Between top and bottom only the sideways
// distance counts; beyond them it is measured to the end point, so the ends reach halfWidth
// further: 62 to 92 with a half width of 9 covers 53 to 101.
float RoundedBarDistance(float x, float y, float cx, float top, float bottom, float halfWidth) {
    const float dy = y < top ? top - y : (y > bottom ? y - bottom : 0.0f);
    return std::hypot(std::abs(x - cx), dy) - halfWidth;
}

}  // namespace

void Fill(engine::GameObject& object) { object.transform().Stretch(); }

engine::GameObject& FromTop(engine::GameObject& parent, const std::string& name, float top, engine::Vec2 size) {
    // Up is positive, so the distance down is negated; a negative top, as Badge passes, lifts the
    // child above the edge.
    return Pinned(parent, name, {0.5f, 1}, {0, -top}, size);
}

engine::GameObject& FromBottom(engine::GameObject& parent, const std::string& name, float bottom, engine::Vec2 size) {
    return Pinned(parent, name, {0.5f, 0}, {0, bottom}, size);
}

engine::GameObject& Centred(engine::GameObject& parent, const std::string& name, engine::Vec2 size) {
    return Pinned(parent, name, {0.5f, 0.5f}, {0, 0}, size);
}

engine::Image& Rounded(engine::GameObject& object, engine::Color color, float radius) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::RoundedRect(radius));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::Image& Disc(engine::GameObject& object, engine::Color color) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::Circle());
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::Label& Text(engine::GameObject& object, const std::string& text, float size, engine::Color color,
                    engine::TextAnchor align, bool bold) {
    engine::Label& label = object.AddComponent<engine::Label>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(align);
    label.SetBold(bold);
    label.SetRaycastTarget(false);
    return label;
}

void SoftShadow(engine::GameObject& parent, engine::Vec2 size, float radius, float strength) {
    constexpr int kLayers = 6;
    // The widest layer is made first and so lies at the back: it is 30 larger and 21 lower, the
    // last one 5 larger and 8.5 lower.
    for (int i = kLayers; i >= 1; --i) {
        // Wider and lower layer by layer, so the shade gathers under the card.
        const float spread = 5.0f * static_cast<float>(i);
        engine::GameObject& layer = Centred(parent, "Shadow" + std::to_string(i), {size.x + spread, size.y + spread});
        layer.transform().SetAnchoredPosition({0, -6.0f - 2.5f * static_cast<float>(i)});
        // Just short of fully round: a radius rounded up past half the height
        // makes the slices overlap, and faint layers show the seam.
        const float fullyRound = (std::min(size.x, size.y) + spread) * 0.5f - 1.0f;
        // At strength 1 each layer has an alpha of 0.03, and six on top of each other give about
        // 0.17. For a 900 x 88 pill of radius 44, the widest layer would want 44 + 15 = 59 but is
        // held to 118 / 2 - 1 = 58.
        Rounded(layer, kShadow.WithAlpha(0.03f * strength), std::min(radius + spread * 0.5f, fullyRound));
    }
}

engine::GameObject& Card(engine::GameObject& parent, engine::Vec2 size) {
    // The frame holds the shadow layers and the card side by side, shadow first so that it stays
    // behind. Callers get the inner card, which has the same size, so offsets from its edges work
    // as expected.
    engine::GameObject& frame = Centred(parent, "Frame", size);
    SoftShadow(frame, size, kCardRadius);
    engine::GameObject& card = frame.AddChild("Card");
    Fill(card);
    // The card catches taps so that they do not reach the panel behind it.
    Rounded(card, kCard, kCardRadius).SetRaycastTarget(true);
    return card;
}

// The object must already be kButtonHeight tall: the lip's radius is 136 / 2 = 68 and the face, 10
// shorter, gets 63. Another height would leave the ends no longer matching.
PillButton Pill(engine::GameObject& object, const std::string& caption, engine::Color face, engine::Color lip,
                engine::Color text) {
    // The lip takes taps as well as the face, so the strip that shows below the face is part of
    // the button.
    Rounded(object, lip, kButtonHeight * 0.5f).SetRaycastTarget(true);
    engine::GameObject& faceObject = object.AddChild("Face");
    engine::RectTransform& t = faceObject.transform();
    t.SetAnchors({0, 0}, {1, 1});
    t.SetOffsetMin({0, kButtonLip});
    t.SetOffsetMax({0, 0});
    engine::Image& faceImage = Rounded(faceObject, face, (kButtonHeight - kButtonLip) * 0.5f);
    faceImage.SetRaycastTarget(true);
    engine::GameObject& captionObject = faceObject.AddChild("Text");
    Fill(captionObject);
    engine::Label& label = Text(captionObject, caption, 46, text, engine::TextAnchor::MiddleCenter, true);
    label.SetBestFit(true, 28, 46);

    engine::Button& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&faceImage);
    engine::ColorBlock colors;
    colors.pressedColor = {0.82f, 0.82f, 0.86f, 1};
    colors.disabledColor = {0.85f, 0.85f, 0.85f, 0.5f};
    button.SetColors(colors);
    // Both are references to components living on the object and its children, so the pair is good
    // only as long as they are.
    return {button, label};
}

engine::Button& CloseCross(engine::GameObject& card) {
    // The corner is anchor and pivot at once, so the cross covers 28 to 124 in from the card's top
    // and right edges.
    engine::GameObject& o = Pinned(card, "ButtonClose", {1, 1}, {-28, -28}, {96, 96});
    Disc(o, kSoft).SetRaycastTarget(true);
    engine::GameObject& glyph = o.AddChild("Icon");
    Fill(glyph);
    Text(glyph, "\uF00D", 44, kBody, engine::TextAnchor::MiddleCenter, false);
    return o.AddComponent<engine::Button>();
}

void Badge(engine::GameObject& card, const std::string& glyph) {
    // Lifting it by 86, half of 172, puts the ring's centre exactly on the card's top edge. The
    // smaller disc inside leaves a card-coloured rim of (172 - 140) / 2 = 16.
    engine::GameObject& ring = FromTop(card, "Badge", -86, {172, 172});
    Disc(ring, kCard);
    engine::GameObject& disc = Centred(ring, "Disc", {140, 140});
    Disc(disc, kAccent);
    engine::GameObject& icon = disc.AddChild("Icon");
    Fill(icon);
    Text(icon, glyph, 72, engine::Color::White(), engine::TextAnchor::MiddleCenter, false);
}

std::shared_ptr<const engine::Texture2D> InfoIcon() {
    // Drawn on the first call and kept for the rest of the run; later calls share the same
    // texture, which is const so that no caller can change it for the others.
    static const std::shared_ptr<const engine::Texture2D> icon = [] {
        constexpr int kSize = 128;
        constexpr float c = kSize * 0.5f;
        auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Distances are taken from the middle of the pixel, which keeps the shapes
                // symmetrical about c = 64.
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // The radius is 63, one less than half the texture, so the smoothed rim is not cut
                // off at the edge.
                const float disc = Coverage(std::hypot(px - c, py - c) - (c - 1));
                const float dot = Coverage(std::hypot(px - c, py - 38) - 10);
                const float bar = Coverage(RoundedBarDistance(px, py, c, 62, 92, 9));
                const float white = std::max(dot, bar);
                // White runs from 0, the plain accent, to 1, pure white: at 0.5 the red is 0.42 +
                // 0.58 * 0.5 = 0.71. Alpha comes from the disc alone, so the corners stay clear.
                const engine::Color mixed{kAccent.r + (1 - kAccent.r) * white, kAccent.g + (1 - kAccent.g) * white,
                                          kAccent.b + (1 - kAccent.b) * white, disc};
                texture->SetPixel(x, y, mixed);
            }
        return texture;
    }();
    return icon;
}

}  // namespace popuplook
