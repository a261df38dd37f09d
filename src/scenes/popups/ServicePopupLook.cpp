/*
 * Builds the card that the short service popups share and hands back its parts. A caller adds its
 * own popup component to the root, calls BuildServiceCard, then wires the returned buttons to that
 * component. Texts are looked up from their keys during the build, so the labels come back already
 * filled.
 */
#include "scenes/popups/ServicePopupLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/popups/PopupManagerCanvasHelper.h"
#include "ui/popups/PopupTexts.h"

namespace popuplook {

ServiceCard BuildServiceCard(engine::GameObject& root, const std::string& glyph, const char* titleKey,
                             const char* descriptionKey, const char* confirmKey, const char* undoKey, float height,
                             float bottomReserved) {
    Fill(root);
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, {900, height});
    Badge(card, glyph);

    engine::Label& title = Text(FromTop(card, "Title", 122, {780, 96}), PopupLocalisedText(titleKey), 56, kInk,
                                engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 36, 56);
    // With the default sizes the text is 760 - 232 - 230 = 298 high. The height passed in must
    // exceed 232 + bottomReserved, or nothing is left for the text.
    engine::Label& description = Text(FromTop(card, "Description", 232, {760, height - 232 - bottomReserved}),
                                      PopupLocalisedText(descriptionKey), 42, kBody, engine::TextAnchor::MiddleCenter,
                                      false);
    description.SetWrap(true);
    description.SetBestFit(true, 28, 42);

    engine::GameObject& row = FromBottom(card, "Buttons", 60, {800, kButtonHeight});
    auto& layout = row.AddChild("Row").AddComponent<engine::HorizontalLayoutGroup>();
    Fill(layout.gameObject());
    layout.spacing = 36;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;

    engine::Button* undo = nullptr;
    // Null and "" both mean one button; the null test comes first so that a null key is not
    // dereferenced.
    const bool twoButtons = undoKey && *undoKey;
    if (twoButtons) {
        // Undo is added before confirm, so it comes first in the row. Two pills take 360 + 36 +
        // 360 = 756 of the 800 units; a lone confirm widens to 460.
        engine::GameObject& undoObject = layout.gameObject().AddChild("ButtonUndo");
        undoObject.transform().SetSizeDelta({360, kButtonHeight});
        undo = &Pill(undoObject, PopupLocalisedText(undoKey), kSoft, kSoftLip, kAccent).button;
    }
    engine::GameObject& confirmObject = layout.gameObject().AddChild("ButtonConfirm");
    confirmObject.transform().SetSizeDelta({twoButtons ? 360.0f : 460.0f, kButtonHeight});
    PillButton confirm = Pill(confirmObject, PopupLocalisedText(confirmKey), kAccent, kAccentLip, engine::Color::White());
    confirm.caption.SetBestFit(true, 30, 48);
    return {card, title, description, confirm.button, undo};
}

}  // namespace popuplook
