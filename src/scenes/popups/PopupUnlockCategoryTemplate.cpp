// "Popup/PopupUnlockCategory": a card with a padlock badge, the locked
// category's title, the price line, our coin, and two pills: back to the
// category list, and "OK <price>" to unlock.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisedTextBehaviour.h"
#include "rewards/PopupUnlockCategory.h"
#include "scenes/fx/CoinFlightTemplates.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/PopupManagerCanvasHelper.h"

using namespace popuplook;

namespace {

// No close cross is added to this card, so the cancel pill is the way back that the layout offers.
// The popup's pointers are set last, when the labels and buttons they refer to have been built.
void BuildPopupUnlockCategory(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<PopupUnlockCategory>();
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, {900, 820});
    Badge(card, "\uF023");  // padlock

    engine::GameObject& titleObject = FromTop(card, "Title", 122, {780, 96});
    engine::Label& title = Text(titleObject, "", 56, kInk, engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 36, 56);
    titleObject.AddComponent<LocalisedTextBehaviour>().TextKey = LocalisationKeys::Prompts::UNLOCK_CATEGORY_POP_TITLE;

    // The text box runs from 228 to 418, and the coin follows at 430. The label has no key,
    // because the popup fills it through contentText; wrapping and best fit let a long text shrink
    // from 42 to 28 before it outgrows the box.
    engine::GameObject& descriptionObject = FromTop(card, "Description", 228, {760, 190});
    engine::Label& description = Text(descriptionObject, "", 42, kBody, engine::TextAnchor::MiddleCenter, false);
    description.SetWrap(true);
    description.SetBestFit(true, 28, 42);

    engine::GameObject& coin = FromTop(card, "Coin", 430, {150, 150});
    engine::Image& coinImage = coin.AddComponent<engine::Image>();
    coinImage.SetSprite(engine::Sprite::FromFile(CoinFx::kCoinSprite));
    coinImage.SetPreserveAspect(true);
    // The coin is decoration, so it must not catch touches.
    coinImage.SetRaycastTarget(false);

    engine::GameObject& row = FromBottom(card, "Buttons", 60, {800, kButtonHeight});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 36;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // Without forced expansion the pills keep the 350 width set below. Together they take 350 + 36
    // + 350 = 736 of the 800 row, and the centred alignment leaves 32 on each side.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;

    engine::GameObject& cancelObject = row.AddChild("ButtonCancel");
    // A plain AddChild takes no size, unlike FromBottom, so the size is set by hand before the
    // pill is built on the object.
    cancelObject.transform().SetSizeDelta({350, kButtonHeight});
    PillButton cancel = Pill(cancelObject, "", kSoft, kSoftLip, kAccent);
    cancel.caption.gameObject().AddComponent<LocalisedTextBehaviour>().TextKey =
        LocalisationKeys::Prompts::UNLOCK_CATEGORY_POP_CANCEL;
    engine::GameObject& confirmObject = row.AddChild("ButtonConfirm");
    confirmObject.transform().SetSizeDelta({350, kButtonHeight});
    // The confirm caption gets no LocalisedTextBehaviour, unlike cancel: its label goes to the
    // popup as confirmButtontext, which adds the price to the "OK".
    PillButton confirm = Pill(confirmObject, "OK", kAccent, kAccentLip, engine::Color::White());

    popup.contentText = &description;
    popup.confirmButtontext = &confirm.caption;
    popup.buttonConfirm = &confirm.button;
    popup.buttonCancel = &cancel.button;
}

}  // namespace

void RegisterPopupUnlockCategoryTemplate() {
    engine::Prefabs::Register("Popup/PopupUnlockCategory", BuildPopupUnlockCategory);
}
