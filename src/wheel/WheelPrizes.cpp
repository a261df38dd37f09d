/*
 * Supplies the wheel's eight pieces together with the artwork they show. Three SVG drawings are
 * held as text and registered with the engine under the icon names; Pieces does that first, then
 * builds each prize through Piece, which asks for its sprite by the same name. No list is kept
 * between calls, so each call returns a fresh one.
 */
#include "wheel/WheelPrizes.h"

#include "engine/render/SvgLibrary.h"

namespace PelmorGames::PickerWheelUI {

namespace {

// A gold coin with a star pressed into it.
constexpr const char* kCoinSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<circle cx="50" cy="53" r="44" fill="#C9820A"/>
<circle cx="50" cy="48" r="44" fill="#FFC83D"/>
<circle cx="50" cy="48" r="34" fill="#FFD966" stroke="#E8A317" stroke-width="5"/>
<path d="M50 26 L56.5 40.5 L72 42 L60.2 52.4 L63.6 68 L50 60 L36.4 68 L39.8 52.4 L28 42 L43.5 40.5 Z" fill="#E8A317"/>
</svg>)";

// A snowflake on an ice-blue disc: the countdown stands still.
constexpr const char* kFreezeSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<circle cx="50" cy="50" r="46" fill="#3FA9F5"/>
<circle cx="50" cy="50" r="38" fill="#7CCBFF"/>
<g stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" fill="none">
<path d="M50 18 V82 M22.3 34 L77.7 66 M22.3 66 L77.7 34"/>
<path d="M40 22 L50 31 L60 22 M40 78 L50 69 L60 78"/>
<path d="M23 45 L33 39 L30 27 M77 55 L67 61 L70 73"/>
<path d="M23 55 L33 61 L30 73 M77 45 L67 39 L70 27"/>
</g></svg>)";

// A lit bulb: a letter shown for free.
constexpr const char* kHintSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<circle cx="50" cy="50" r="46" fill="#8E6CF0"/>
<path d="M50 16 C31 16 22 30 22 42 C22 53 29 59 34 65 C37 69 38 72 38 76 H62 C62 72 63 69 66 65 C71 59 78 53 78 42 C78 30 69 16 50 16 Z" fill="#FFE066"/>
<path d="M38 80 H62 V86 C62 89 59 92 56 92 H44 C41 92 38 89 38 86 Z" fill="#FFFFFF"/>
<path d="M42 56 L50 44 L58 56" stroke="#E0A800" stroke-width="5" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
<path d="M50 44 V74" stroke="#E0A800" stroke-width="5" stroke-linecap="round"/>
</svg>)";

// Fills in only what sets one prize apart. Index and _weight keep their zero defaults until the
// wheel starts, and sign and amount later join into texts such as "+50" or "x1".
WheelPiece Piece(const char* label, const char* icon, std::int32_t amount, const char* sign, float chance) {
    WheelPiece p;
    p.Icon = engine::Sprite::FromFile(icon);
    p.Label = label;
    p.Amount = amount;
    p.Sign = sign;
    p.Chance = chance;
    return p;
}

}  // namespace

void WheelPrizes::RegisterIcons() {
    engine::Svg::Register(kCoinsIcon, kCoinSvg);
    engine::Svg::Register(kFreezeIcon, kFreezeSvg);
    engine::Svg::Register(kHintIcon, kHintSvg);
}

std::vector<WheelPiece> WheelPrizes::Pieces() {
    RegisterIcons();
    // Chances are relative weights and need not add up to 100. Here they total 540, so the 250
    // coins stand for 15 in 540 (about 2.8%), while the four coin pieces together hold 295 of 540,
    // roughly 55%. The order of the rows is the order round the wheel.
    return {
        Piece(kCoins, kCoinsIcon, 50, "+", 100),
        Piece(kHint, kHintIcon, 1, "x", 90),
        Piece(kCoins, kCoinsIcon, 100, "+", 60),
        Piece(kFreeze, kFreezeIcon, 1, "x", 80),
        Piece(kCoins, kCoinsIcon, 25, "+", 120),
        Piece(kHint, kHintIcon, 2, "x", 40),
        Piece(kCoins, kCoinsIcon, 250, "+", 15),
        Piece(kFreeze, kFreezeIcon, 2, "x", 35),
    };
}

}  // namespace PelmorGames::PickerWheelUI
