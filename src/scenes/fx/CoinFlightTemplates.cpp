// Our coin: a gold disc with a darker milled rim, a lighter inner face with a
// raised star, and a glint. The pile is five of them heaped up.
#include "scenes/fx/CoinFlightTemplates.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/render/SvgLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/CoinLabelAnimationManager.h"
#include "rewards/CoinLabelManager.h"
#include "rewards/CoinPileCoinsAnimation.h"
#include "rewards/CoinPileGanedLabelManager.h"
#include "rewards/CoinPileManager.h"
#include "scenes/popups/PopupLook.h"

using namespace popuplook;

namespace {

// One coin drawn at (cx, cy) with radius r, in a 100-unit box.
std::string CoinShape(float cx, float cy, float r) {
    // std::to_string writes a float in fixed notation with six decimals, so 32.56 becomes
    // "32.560000" and no exponent gets into the markup.
    auto n = [](float v) { return std::to_string(v); };
    const float face = r * 0.74f;
    const float s = r * 0.36f;  // the star's outer radius
    // A five-pointed star round (cx, cy): outer radius s, inner s * 0.45.
    std::string star = "M";
    // Ten points, 36 degrees apart, alternate between the outer and inner radius. The first angle
    // is minus a quarter turn, which points up because SVG's y axis runs downwards. For the single
    // coin (centre 50, r 44) s is 15.84, so the path starts at (50, 34.16) and goes on to the
    // notch near (54.19, 44.23). The last point closes the path with Z.
    for (int i = 0; i < 10; ++i) {
        const float radius = (i % 2 == 0) ? s : s * 0.45f;
        const float angle = -1.5707963f + static_cast<float>(i) * 0.6283185f;
        star += n(cx + radius * std::cos(angle)) + " " + n(cy + radius * std::sin(angle)) + (i < 9 ? " L" : " Z");
    }
    // SVG paints in document order, so the rim comes first, then the inner face, the star and the
    // glint. Stroke widths are fractions of r, which keeps the proportions the same for the single
    // coin and the smaller ones in the pile. The glint turns about its own centre, so the rotation
    // tilts it without moving it.
    return "<circle cx=\"" + n(cx) + "\" cy=\"" + n(cy) + "\" r=\"" + n(r) + "\" fill=\"#e8a10c\" stroke=\"#b86e04\" stroke-width=\"" +
           n(r * 0.12f) + "\"/>" + "<circle cx=\"" + n(cx) + "\" cy=\"" + n(cy) + "\" r=\"" + n(face) +
           "\" fill=\"#ffcc33\" stroke=\"#f5b21a\" stroke-width=\"" + n(r * 0.08f) + "\"/>" + "<path d=\"" + star +
           "\" fill=\"#ffe58a\" stroke=\"#e8a10c\" stroke-width=\"" + n(r * 0.05f) + "\" stroke-linejoin=\"round\"/>" +
           "<ellipse cx=\"" + n(cx - r * 0.38f) + "\" cy=\"" + n(cy - r * 0.42f) + "\" rx=\"" + n(r * 0.2f) + "\" ry=\"" +
           n(r * 0.1f) + "\" fill=\"#ffffff\" fill-opacity=\"0.8\" transform=\"rotate(-35 " + n(cx - r * 0.38f) + " " +
           n(cy - r * 0.42f) + ")\"/>";
}

std::string Document(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">" + body +
           "</svg>";
}

// Half of the rim's 5.28 stroke lies outside radius 44, so the coin reaches 46.64 from the centre
// and stays inside the 100-unit box.
std::string CoinDocument() { return Document(CoinShape(50, 50, 44)); }

// Three coins form the bottom row, two the middle and one the top; later ones overlap earlier
// ones, so the order builds the heap upwards. With strokes the drawing runs from about 0.7 at the
// top to 97.4 at the bottom, so moving or enlarging a coin can easily clip it.
std::string PileDocument() {
    return Document(CoinShape(28, 70, 24) + CoinShape(72, 70, 24) + CoinShape(50, 72, 24) + CoinShape(38, 46, 24) +
                    CoinShape(62, 44, 24) + CoinShape(50, 24, 22));
}

void BuildFlyingCoin(engine::GameObject& root) {
    engine::RectTransform& t = root.transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    // Both anchors are the same point, so the size delta is the coin's actual size whatever parent
    // it is put under.
    t.SetSizeDelta({CoinFx::kCoinSize, CoinFx::kCoinSize});
    engine::Image& image = root.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::FromFile(CoinFx::kCoinSprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
}

engine::Image& Picture(engine::GameObject& object, const char* sprite) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::FromFile(sprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

// The sprites are drawn to text here, once per call, while BuildFlyingCoin is only handed over as
// a function. The builder and Picture refer to the drawings by these same sprite names.
void RegisterCoinFlightTemplates() {
    engine::Svg::Register(CoinFx::kCoinSprite, CoinDocument());
    engine::Svg::Register(CoinFx::kCoinPileSprite, PileDocument());
    engine::Prefabs::Register(CoinFx::kFlyingCoin, BuildFlyingCoin);
}

namespace CoinFx {

// Builds the pile under the parent, hangs the sparkle, label and flight beneath it, and returns
// the manager that ties them together. The counter is only used as the flight's target and is not
// changed.
CoinPileManager& AddCoinPile(engine::GameObject& parent, engine::GameObject& counter, engine::Vec2 offset,
                             bool giftLabel) {
    engine::GameObject& pile = Centred(parent, "CoinPile", {260, 260});
    pile.transform().SetAnchoredPosition(offset);
    Picture(pile, kCoinPileSprite);

    // A zero-sized object in the pile's middle, so the burst starts from a single point. The end
    // colour has zero alpha, which fades the stars out as they shrink from 26 to 6.
    engine::GameObject& sparkleObject = Centred(pile, "Sparkle", {0, 0});
    engine::ParticleBurst& sparkle = sparkleObject.AddComponent<engine::ParticleBurst>();
    sparkle.shape = engine::Sprite::Star();
    sparkle.SetBurst(16);
    sparkle.startSpeed = 380;
    sparkle.lifetime = 0.7f;
    sparkle.startSize = 26;
    sparkle.endSize = 6;
    sparkle.startColor = {1.0f, 0.85f, 0.25f, 1};
    sparkle.endColor = {1.0f, 0.6f, 0.1f, 0};
    sparkle.gravity = {0, -500};

    engine::GameObject& amount = FromBottom(pile, "CoinsGained", -96, {300, 84});
    engine::Label& amountLabel = Text(amount, "", 64, kInk, engine::TextAnchor::MiddleCenter, true);
    amountLabel.SetBestFit(true, 32, 64);
    // The label is created empty; without this component its text stays empty until the caller
    // sets it.
    if (giftLabel) amount.AddComponent<CoinPileGanedLabelManager>();

    engine::GameObject& flight = Centred(pile, "Coins", {0, 0});
    CoinPileCoinsAnimation& coins = flight.AddComponent<CoinPileCoinsAnimation>();
    coins.coinToSpawn = kFlyingCoin;
    // Onto the counter's coin when it has one, so the number stays readable.
    engine::GameObject* icon = counter.FindChild("CoinIcon");
    // The lookup depends on the name AddCoinCounter gives its icon; renaming it there would
    // silently send the coins to the middle of the counter.
    coins.endPosition = icon ? icon : &counter;

    // Added last because it needs the label object and the sparkle built above. It gets the
    // label's game object, not the Label component.
    CoinPileManager& manager = pile.AddComponent<CoinPileManager>();
    manager._numbersOfCoinsGainedLabel = &amount;
    manager._particleSystem = &sparkle;
    return manager;
}

engine::GameObject& AddCoinCounter(engine::GameObject& parent, engine::Vec2 offset, bool counting) {
    engine::GameObject& pill = Centred(parent, "CoinCounter", {320, 110});
    pill.transform().SetAnchoredPosition(offset);
    // A radius of 55 is half the pill's height of 110, which makes its ends full half circles.
    Rounded(pill, kSoft, 55);
    engine::GameObject& icon = Centred(pill, "CoinIcon", {88, 88});
    // Measured from the pill's centre, the icon covers -148 to -60 and the number -56 to 144,
    // inside the pill's edges at -160 and 160. The 4-unit gap between them means that widening
    // either one needs new offsets.
    icon.transform().SetAnchoredPosition({-104, 0});
    Picture(icon, kCoinSprite);
    engine::GameObject& value = Centred(pill, "Coins", {200, 90});
    value.transform().SetAnchoredPosition({44, 0});
    engine::Label& label = Text(value, "0", 58, kInk, engine::TextAnchor::MiddleCenter, true);
    label.SetBestFit(true, 28, 58);
    // Exactly one of the two managers is attached, so a single component holds the label; each
    // keeps it in a differently named field.
    if (counting) {
        pill.AddComponent<CoinLabelAnimationManager>()._coinLabel = &label;
    } else {
        pill.AddComponent<CoinLabelManager>()._label = &label;
    }
    return pill;
}

}  // namespace CoinFx
