// "Popup/PopupGetReward": a prize. A card with a gift badge, "You won!", the
// prize's picture on a soft disc with its amount under it, and a collect pill.
// Registers our prize pictures: the coin (with the coin templates), a light
// bulb for letter hints and a snowflake for freezes.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/render/SvgLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisedTextBehaviour.h"
#include "rewards/GetRewardPopupManager.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/PopupManagerCanvasHelper.h"

using namespace popuplook;

namespace {

// A bulb: a yellow glass with a white glint over a grey screw base, soft rays.
constexpr const char* kHintSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<g stroke="#ffd54a" stroke-width="5" stroke-linecap="round" opacity="0.8">
<line x1="50" y1="4" x2="50" y2="13"/><line x1="16" y1="18" x2="22" y2="24"/><line x1="84" y1="18" x2="78" y2="24"/>
<line x1="6" y1="46" x2="15" y2="46"/><line x1="94" y1="46" x2="85" y2="46"/></g>
<path d="M50 18 C32 18 22 31 22 45 C22 56 29 62 34 68 C37 72 38 75 38 78 L62 78 C62 75 63 72 66 68 C71 62 78 56 78 45 C78 31 68 18 50 18 Z" fill="#ffc928" stroke="#e59a0a" stroke-width="4"/>
<path d="M36 40 C37 32 43 27 50 26" fill="none" stroke="#fff6c4" stroke-width="6" stroke-linecap="round"/>
<rect x="37" y="78" width="26" height="8" rx="3" fill="#9aa3b5" stroke="#6f7890" stroke-width="2"/>
<rect x="39" y="86" width="22" height="7" rx="3" fill="#b8c0cf" stroke="#6f7890" stroke-width="2"/>
<path d="M44 93 L56 93 L53 97 L47 97 Z" fill="#6f7890"/>
</svg>)svg";

// A snowflake: six ice-blue arms with side twigs round a hexagon.
std::string FreezeSvg() {
    std::string arms;
    // Six copies of one upright arm, turned about the picture's centre: i = 0 gives 0 degrees, i =
    // 2 gives 120, i = 5 gives 300.
    for (int i = 0; i < 6; ++i) {
        const std::string r = "rotate(" + std::to_string(i * 60) + " 50 50)";
        // The arm runs from the centre up to y = 8, with a pair of twigs at y = 22 and a shorter
        // pair at y = 34. It names no stroke of its own, so it takes colour and width from
        // whichever group encloses it.
        arms += "<g transform=\"" + r + "\"><line x1=\"50\" y1=\"50\" x2=\"50\" y2=\"8\"/>" +
                "<line x1=\"50\" y1=\"22\" x2=\"40\" y2=\"14\"/><line x1=\"50\" y1=\"22\" x2=\"60\" y2=\"14\"/>" +
                "<line x1=\"50\" y1=\"34\" x2=\"42\" y2=\"28\"/><line x1=\"50\" y1=\"34\" x2=\"58\" y2=\"28\"/></g>";
    }
    // The same arms are drawn twice: first 9 wide, darker and faint, then 5 wide and bright on
    // top, which leaves a soft rim of 2 units on both sides. The hexagon comes last because SVG
    // paints in document order, and it has to cover the spot where the six arms meet.
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<g stroke="#2f8fd8" stroke-width="9" stroke-linecap="round" opacity="0.35">)svg" +
           arms + R"svg(</g><g stroke="#7cc8ff" stroke-width="5" stroke-linecap="round">)svg" + arms +
           R"svg(</g><polygon points="50,40 58.7,45 58.7,55 50,60 41.3,55 41.3,45" fill="#e6f6ff" stroke="#2f8fd8" stroke-width="3"/>
</svg>)svg";
}

// Builds the tree from the root down, with a stand-by picture and amount, and at the end hands the
// manager pointers to the parts that depend on the prize. The vertical places are fixed numbers
// that must fit the card's 900 units: title 122 to 218, halo 240 to 560, amount 574 to 684, button
// 700 to 836.
void BuildPopupGetReward(engine::GameObject& root) {
    Fill(root);
    // This reference is used again at the end, after more components and children have been added,
    // so the builder relies on components keeping their address.
    auto& popup = root.AddComponent<GetRewardPopupManager>();
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, {860, 900});
    Badge(card, "\uF06B");  // gift

    engine::GameObject& titleObject = FromTop(card, "Title", 122, {760, 96});
    engine::Label& title = Text(titleObject, "", 60, kInk, engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 36, 60);
    titleObject.AddComponent<LocalisedTextBehaviour>().TextKey = LocalisationKeys::Prompts::GET_REWARD_POP_TITLE;

    engine::GameObject& halo = FromTop(card, "Halo", 240, {320, 320});
    Disc(halo, kSoft);
    // A child of the halo, so it moves with the disc. A 230 picture in a 320 disc leaves 45 units
    // of disc beyond the middle of each side.
    engine::GameObject& imageObject = Centred(halo, "RewardImage", {230, 230});
    engine::Image& image = imageObject.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::FromFile(GetRewardPopupManager::kCoinSprite));
    // Keeps a picture that is not square from being stretched into the square box.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);

    engine::GameObject& amountObject = FromTop(card, "RewardAmount", 574, {400, 110});
    engine::Label& amount = Text(amountObject, "0", 84, kAccent, engine::TextAnchor::MiddleCenter, true);
    // A short amount shows at size 84; a longer one may shrink down to 40 to stay within the 400
    // units of width.
    amount.SetBestFit(true, 40, 84);

    engine::GameObject& collectObject = FromBottom(card, "ButtonCollect", 64, {440, kButtonHeight});
    PillButton collect = Pill(collectObject, "", kAccent, kAccentLip, engine::Color::White());
    collect.caption.gameObject().AddComponent<LocalisedTextBehaviour>().TextKey =
        LocalisationKeys::Prompts::GET_REWARD_POP_COLLECT;

    // The manager takes the picture's GameObject here, not its Image component, while the amount
    // and the button are passed as components.
    popup.rewardImage = &imageObject;
    popup.rewardAmount = &amount;
    popup.collectButton = &collect.button;
}

}  // namespace

void RegisterPopupGetRewardTemplate() {
    // Both pictures are registered under the manager's own sprite constants, so the names used to
    // store and to look them up cannot drift apart. The snowflake's text is put together once, at
    // this call.
    engine::Svg::Register(GetRewardPopupManager::kHintSprite, kHintSvg);
    engine::Svg::Register(GetRewardPopupManager::kFreezeSprite, FreezeSvg());
    engine::Prefabs::Register("Popup/PopupGetReward", BuildPopupGetReward);
}
