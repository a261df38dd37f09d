// "Popup/PopupGenericSingleButton": the one-button message card, with room
// for a picture between the title and the text.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/GenericSingleButton.h"
#include "ui/popups/PopupManagerCanvasHelper.h"

using namespace popuplook;

namespace {

// Builds the tree from the root down and hands the popup its parts at the end. Title and
// description start empty, so their sizes and fitting limits are set here for text that comes
// later.
void BuildPopupGenericSingleButton(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<GenericSingleButton>();
    root.AddComponent<PopupManagerCanvasHelper>();
    // The name is taken from the helper's constant, not typed here, so the two cannot drift apart.
    // The card goes under this object, not directly under the root.
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, {900, 900});
    Badge(card, "\uF129");  // "i"

    // Title, picture and text stacked and centred: without a picture the rest closes up.
    engine::GameObject& content = FromTop(card, "Content", 112, {780, 560});
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 28;
    column.childAlignment = engine::TextAnchor::MiddleCenter;
    // Without forced expansion the children keep their own sizes and the spacing of 28, and the
    // spare height stays outside the centred stack.
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;

    engine::GameObject& titleObject = content.AddChild("Title");
    titleObject.transform().SetSizeDelta({780, 96});
    engine::Label& title = Text(titleObject, "", 56, kInk, engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 36, 56);

    engine::GameObject& pictureObject = content.AddChild("Picture");
    pictureObject.transform().SetSizeDelta({220, 220});
    auto& picture = pictureObject.AddComponent<engine::RawImage>();
    picture.SetTexture(InfoIcon());
    picture.SetRaycastTarget(false);

    engine::GameObject& descriptionObject = content.AddChild("Description");
    descriptionObject.transform().SetSizeDelta({760, 240});
    engine::Label& description = Text(descriptionObject, "", 42, kBody, engine::TextAnchor::MiddleCenter, false);
    description.SetWrap(true);
    // Long text wraps within the 760 width first, then shrinks from 42 towards 28 to stay inside
    // the 240 height.
    description.SetBestFit(true, 28, 42);

    // The height has to be kButtonHeight, because Pill works out its corner radii from that
    // constant and not from the object's size.
    engine::GameObject& confirmObject = FromBottom(card, "ButtonConfirm", 64, {420, kButtonHeight});
    PillButton confirm =
        Pill(confirmObject, GenericSingleButton::kConfirmCaption, kAccent, kAccentLip, engine::Color::White());

    popup.textTitle = &title;
    popup.textDescription = &description;
    popup._rawImage = &picture;
    // PillButton holds references, so these addresses are those of the components themselves and
    // stay good after the local pair is gone.
    popup.buttonConfirm = &confirm.button;
    popup.textButtonConfirm = &confirm.caption;
    // The cross is made here, after the rest of the card's children, so it lies on top of them.
    popup.buttonClose = &CloseCross(card);
}

}  // namespace

void RegisterPopupGenericSingleButtonTemplate() {
    engine::Prefabs::Register("Popup/PopupGenericSingleButton", BuildPopupGenericSingleButton);
}
