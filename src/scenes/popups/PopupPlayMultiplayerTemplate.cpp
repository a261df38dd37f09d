// "Popup/PopupPlayMultiplayer": the match offer. A badge of two players, the
// title, the offer text, the confirm pill "OK -<fee>" and the close cross.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisedTextBehaviour.h"
#include "match/PopupPlayMultuplayerManager.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/PopupManagerCanvasHelper.h"

using namespace popuplook;

namespace {

// The manager goes on the root first and gets its pointers last, once the objects they point at
// exist. The title is translated through its key, while the description starts blank and reaches
// the manager as _txtLabel, so its words are set after the build.
void BuildPopupPlayMultiplayer(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<PopupPlayMultuplayerManager>();
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, {900, 820});
    Badge(card, "\uF0C0");  // two people

    engine::GameObject& titleObject = FromTop(card, "Title", 122, {780, 96});
    engine::Label& title = Text(titleObject, "", 60, kInk, engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 36, 60);
    titleObject.AddComponent<LocalisedTextBehaviour>().TextKey = LocalisationKeys::Match::MULTI_POP_PLAY_TITLE;

    // The title box ends at 122 + 96 = 218, so the text starts 22 below it and ends at 540,
    // leaving 280 of the 820 card for the confirm pill.
    engine::Label& text =
        Text(FromTop(card, "Description", 240, {760, 300}), "", 44, kBody, engine::TextAnchor::MiddleCenter, false);
    text.SetWrap(true);
    text.SetBestFit(true, 28, 44);

    PillButton confirm = Pill(FromBottom(card, "ButtonConfirm", 70, {460, kButtonHeight}), "OK", kAccent, kAccentLip,
                              engine::Color::White());
    // The pill is built with a bare "OK"; this component sits on the button's own object and is
    // given the caption, so that the fee can be written into it later.
    auto& label = confirm.button.gameObject().AddComponent<PopupPlayMultiplayerOkButton>();
    label._textLabel = &confirm.caption;

    popup._txtLabel = &text;
    popup.confirmButton = &confirm.button;
    popup.closeButton = &CloseCross(card);
}

}  // namespace

void RegisterPopupPlayMultiplayerTemplate() {
    engine::Prefabs::Register("Popup/PopupPlayMultiplayer", BuildPopupPlayMultiplayer);
}
