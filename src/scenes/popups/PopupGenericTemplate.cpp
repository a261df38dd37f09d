// "Popup/PopupGeneric": the two-button question card.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "locale/PopupLocalisationKeys.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/PopupGeneric.h"
#include "ui/popups/PopupManagerCanvasHelper.h"
#include "ui/popups/PopupTexts.h"

using namespace popuplook;

namespace {

// Builds the card with an empty title and description; the two buttons already carry their
// localised captions, and the popup gets both captions as well as the buttons.
void BuildPopupGeneric(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<PopupGeneric>();
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, {900, 740});
    Badge(card, "\uF128");  // question mark

    // Measured from the card's top, the title covers 122 to 218 and the description starts at 222.
    // It ends at 472, while the buttons begin at 740 - 60 - 136 = 544, which leaves 72 free. A
    // change to one of these numbers needs the others checked.
    engine::Label& title = Text(FromTop(card, "Title", 122, {780, 96}), "", 56, kInk, engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 36, 56);
    engine::Label& description =
        Text(FromTop(card, "Description", 222, {760, 250}), "", 42, kBody, engine::TextAnchor::MiddleCenter, false);
    description.SetWrap(true);
    description.SetBestFit(true, 28, 42);

    // The two buttons and their gap take 350 + 36 + 350 = 736 of the 800, so the centred pair has
    // 32 to spare on each side.
    engine::GameObject& row = FromBottom(card, "Buttons", 60, {800, kButtonHeight});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 36;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // Forced expansion would share out the spare width; off, the buttons stay together with just
    // the spacing between them.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;

    engine::GameObject& undoObject = row.AddChild("ButtonUndo");
    undoObject.transform().SetSizeDelta({350, kButtonHeight});
    // The soft face with accent text keeps this button quieter than the solid accent one beside
    // it.
    PillButton undo = Pill(undoObject, PopupLocalisedText(PopupLocalisationKeys::UNDO), kSoft, kSoftLip, kAccent);
    engine::GameObject& confirmObject = row.AddChild("ButtonConfirm");
    confirmObject.transform().SetSizeDelta({350, kButtonHeight});
    PillButton confirm =
        Pill(confirmObject, PopupLocalisedText(PopupLocalisationKeys::CONFIRM), kAccent, kAccentLip, engine::Color::White());

    // The pairs returned by Pill are locals, but they hold references, so the popup gets the
    // addresses of the real components.
    popup.textTitle = &title;
    popup.textDescription = &description;
    popup.buttonUndo = &undo.button;
    popup.textButtonUndo = &undo.caption;
    popup.buttonConfirm = &confirm.button;
    popup.textButtonConfirm = &confirm.caption;
    popup.buttonClose = &CloseCross(card);
}

}  // namespace

void RegisterPopupGenericTemplate() { engine::Prefabs::Register("Popup/PopupGeneric", BuildPopupGeneric); }
