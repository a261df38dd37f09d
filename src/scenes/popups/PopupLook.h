#pragma once
// The popups' shared look: rounded white cards with a soft shadow, bold
// Quicksand titles, pill buttons with a darker lip, the game's purple accent.
// Sizes are canvas units of the 1080 x 1920 reference.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class Texture2D;
}  // namespace engine

namespace popuplook {

inline constexpr engine::Color kInk{0.17f, 0.16f, 0.29f, 1};
inline constexpr engine::Color kBody{0.36f, 0.35f, 0.48f, 1};
inline constexpr engine::Color kCard{1, 1, 1, 1};
inline constexpr engine::Color kAccent{0.42f, 0.33f, 0.86f, 1};
inline constexpr engine::Color kAccentLip{0.30f, 0.22f, 0.68f, 1};
inline constexpr engine::Color kSoft{0.93f, 0.92f, 0.99f, 1};
inline constexpr engine::Color kSoftLip{0.80f, 0.78f, 0.93f, 1};
inline constexpr engine::Color kShadow{0.10f, 0.06f, 0.25f, 1};

inline constexpr float kCardRadius = 56;

// A child pinned by one anchor point (also its pivot) at an offset, of a fixed size.
engine::GameObject& Pinned(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 offset, engine::Vec2 size);
inline constexpr float kButtonHeight = 136;
inline constexpr float kButtonLip = 10;

// Stretches an object over its whole parent.
void Fill(engine::GameObject& object);
// A child hung from its parent's top centre: its own top edge `top` below the parent's.
engine::GameObject& FromTop(engine::GameObject& parent, const std::string& name, float top, engine::Vec2 size);
// A child hung from its parent's bottom centre: its own bottom edge `bottom` above the parent's.
engine::GameObject& FromBottom(engine::GameObject& parent, const std::string& name, float bottom, engine::Vec2 size);
// A child centred on its parent.
engine::GameObject& Centred(engine::GameObject& parent, const std::string& name, engine::Vec2 size);

engine::Image& Rounded(engine::GameObject& object, engine::Color color, float radius);
engine::Image& Disc(engine::GameObject& object, engine::Color color);
engine::Label& Text(engine::GameObject& object, const std::string& text, float size, engine::Color color,
                    engine::TextAnchor align, bool bold);

// Layers of faint rounded rectangles under a card, a little lower and wider each.
void SoftShadow(engine::GameObject& parent, engine::Vec2 size, float radius, float strength = 1);
// A white rounded card with its shadow, centred; returns the card to fill.
engine::GameObject& Card(engine::GameObject& parent, engine::Vec2 size);

struct PillButton {
    engine::Button& button;
    engine::Label& caption;
};
// A pill button: a face over a darker lip; the face takes the pressed tint.
PillButton Pill(engine::GameObject& object, const std::string& caption, engine::Color face, engine::Color lip,
                engine::Color text);
// The round "x" in a card's top-right corner.
engine::Button& CloseCross(engine::GameObject& card);
// A round badge with an icon glyph sitting on the card's top edge.
void Badge(engine::GameObject& card, const std::string& glyph);

// A disc in the accent colour with a white "i", drawn by code (the toast's default picture).
std::shared_ptr<const engine::Texture2D> InfoIcon();

}  // namespace popuplook
