// "Popup/PopupNickname": the nickname question. The title, a rounded field
// that takes the typed name (its placeholder while empty) and the confirm pill.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisedTextBehaviour.h"
#include "locale/PopupLocalisationKeys.h"
#include "match/PopupNicknameManager.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/PopupManagerCanvasHelper.h"
#include "ui/popups/PopupTexts.h"

using namespace popuplook;

namespace {

// Builds the nickname popup and registers it as a prefab. This helper makes the field's two
// labels, the placeholder and the typed name, with the same box and font, so that the typed name
// appears just where the placeholder stood. The input field is added once both labels exist and is
// given them together with the face. The popup manager gets the field and the confirm button at
// the end.
engine::Label& FieldText(engine::GameObject& field, const char* name, engine::Color color) {
    engine::GameObject& o = field.AddChild(name);
    engine::RectTransform& t = o.transform();
    t.SetAnchors({0, 0}, {1, 1});
    // An inset of 40 on both sides keeps the text off the rounded ends and leaves 640 of the
    // field's 720 units.
    t.SetOffsetMin({40, 0});
    t.SetOffsetMax({-40, 0});
    engine::Label& label = Text(o, "", 52, color, engine::TextAnchor::MiddleCenter, true);
    label.SetWrap(false);
    // Whatever the player types is shown letter for letter; with rich text on, a name such as
    // "<b>Al" could be read as markup.
    label.SetRichText(false);
    return label;
}

void BuildPopupNickname(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<PopupNicknameManager>();
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, {900, 720});
    Badge(card, "\uF007");  // a person

    engine::GameObject& titleObject = FromTop(card, "Title", 122, {780, 96});
    engine::Label& title = Text(titleObject, "", 56, kInk, engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 36, 56);
    titleObject.AddComponent<LocalisedTextBehaviour>().TextKey = LocalisationKeys::Match::NICKNAME_POP_TITLE;

    engine::GameObject& fieldObject = FromTop(card, "InputField", 262, {720, 140});
    // A radius of 70 is half the field's height of 140, so the two must be changed together to
    // keep the ends round.
    engine::Image& face = Rounded(fieldObject, kSoft, 70);
    // The face is the surface that takes the tap, over the whole field and not just over the
    // letters.
    face.SetRaycastTarget(true);
    engine::Label& placeholder = FieldText(fieldObject, "Placeholder", {0.60f, 0.58f, 0.72f, 1});
    placeholder.gameObject().AddComponent<LocalisedTextBehaviour>().TextKey =
        LocalisationKeys::Match::NICKNAME_POP_PLACEHOLDER;
    engine::Label& typed = FieldText(fieldObject, "Text", kInk);
    auto& field = fieldObject.AddComponent<engine::InputField>();
    field.SetTargetGraphic(&face);
    field.SetTextComponent(&typed);
    field.SetPlaceholder(&placeholder);

    // This caption is handed over as finished text while the popup is built. It gets no text
    // behaviour, unlike the title and the placeholder, which carry keys.
    PillButton confirm = Pill(FromBottom(card, "ButtonConfirm", 70, {420, kButtonHeight}),
                              PopupLocalisedText(PopupLocalisationKeys::CONFIRM), kAccent, kAccentLip,
                              engine::Color::White());

    popup.inputField = &field;
    popup.confirmButton = &confirm.button;
}

}  // namespace

void RegisterPopupNicknameTemplate() { engine::Prefabs::Register("Popup/PopupNickname", BuildPopupNickname); }
