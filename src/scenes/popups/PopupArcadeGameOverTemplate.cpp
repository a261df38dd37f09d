// "Popup/PopupArcadeGameOver": the first time-out of an arcade run. A card
// with a clock, the title and text, and two buttons: "Give up" ends the run,
// "Continue" (with a film icon) shows a rewarded ad for more time.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisedTextBehaviour.h"
#include "play/arcade/PopupArcadeGameOver.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/PopupManagerCanvasHelper.h"

using namespace popuplook;

namespace {

// Builds the popup's object tree in code and registers the builder as a prefab, so the root it
// receives starts bare. Control runs from the root to a safe area to the card, with texts hung
// from the card's top and a button row from its bottom. Titles and captions are created empty;
// this helper puts a LocalisedTextBehaviour with a key on the label's own object to supply the
// words.
void Localised(engine::Label& label, const char* key) {
    label.gameObject().AddComponent<LocalisedTextBehaviour>().TextKey = key;
}

void BuildPopupArcadeGameOver(engine::GameObject& root) {
    Fill(root);
    root.AddComponent<PopupArcadeGameOverManager>();
    root.AddComponent<PopupManagerCanvasHelper>();
    // The child's name comes from the helper's own constant, so a rename there carries over here.
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, {900, 740});
    Badge(card, "\uF017");  // clock

    engine::Label& title = Text(FromTop(card, "Title", 122, {780, 96}), "", 56, kInk, engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 36, 56);
    Localised(title, LocalisationKeys::Arcade::ARCADE_GAME_OVER_TITLE);
    // The box spans 222 to 472 below the card's top. The button row starts at 740 - 60 - 136 =
    // 544, so a taller text box has 72 units to grow into.
    engine::Label& description =
        Text(FromTop(card, "Description", 222, {760, 250}), "", 42, kBody, engine::TextAnchor::MiddleCenter, false);
    description.SetWrap(true);
    description.SetBestFit(true, 28, 42);
    Localised(description, LocalisationKeys::Arcade::ARCADE_GAME_OVER_DESC);

    engine::GameObject& row = FromBottom(card, "Buttons", 60, {800, kButtonHeight});
    // Two pills of 350 and a gap of 36 take 736 of the row's 800 units. With forced expansion off,
    // the spare 64 stay as margins instead of stretching the pills.
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 36;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;

    engine::GameObject& giveUpObject = row.AddChild("ButtonClose");
    giveUpObject.transform().SetSizeDelta({350, kButtonHeight});
    PillButton giveUp = Pill(giveUpObject, "", kSoft, kSoftLip, kAccent);
    Localised(giveUp.caption, LocalisationKeys::Arcade::ARCADE_GAME_OVER_GIVE_UP);
    // PillButton holds references, so this address is that of the Button component itself and
    // stays good after the local struct is gone.
    giveUpObject.AddComponent<PopupArcadeGameOverCloseButton>().button = &giveUp.button;

    engine::GameObject& continueObject = row.AddChild("ButtonContinue");
    continueObject.transform().SetSizeDelta({350, kButtonHeight});
    PillButton more = Pill(continueObject, "", kAccent, kAccentLip, engine::Color::White());
    Localised(more.caption, LocalisationKeys::Arcade::ARCADE_GAME_OVER_CONTINUE);
    // Moves the caption right to make room for the film icon, which covers 26 to 82 units from the
    // pill's left edge.
    more.caption.gameObject().transform().SetAnchoredPosition({28, 0});
    engine::GameObject& film = Pinned(continueObject, "AdIcon", {0, 0.5f}, {26, 4}, {56, 56});
    // The glyph lies on top of the pill, so it must not catch touches meant for the button.
    Text(film, "\uF008", 36, engine::Color::White(), engine::TextAnchor::MiddleCenter, false).SetRaycastTarget(false);
    continueObject.AddComponent<PopupArcadeGameOverContinueButton>();
}

}  // namespace

void RegisterPopupArcadeGameOverTemplate() {
    engine::Prefabs::Register("Popup/PopupArcadeGameOver", BuildPopupArcadeGameOver);
}
