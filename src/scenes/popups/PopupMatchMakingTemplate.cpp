// "Popup/PopupMatchMaking": the search for an opponent. The title, the
// player's box, "VS", and below it the spinner that the opponent's box
// replaces once a name is found.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisedTextBehaviour.h"
#include "match/PopupMatchMaking.h"
#include "match/PopupMatchMakingUIManager.h"
#include "scenes/popups/MatchLook.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/PopupManagerCanvasHelper.h"
#include "ui/widgets/CircularLoading.h"

using namespace popuplook;

namespace {

// Builds the search popup with both player boxes and a spinner, and registers it as a prefab. The
// spinner and the opponent's box occupy the same place on the card. The builder hides neither; it
// hands both to the UI manager, which the popup component reaches through its own pointer.
constexpr float kBoxHeight = 130;
constexpr engine::Vec2 kBoxSize{640, kBoxHeight};

void BuildPopupMatchMaking(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<PopupMatchMaking>();
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, {900, 790});
    Badge(card, "\uF002");  // a magnifying glass

    engine::GameObject& titleObject = FromTop(card, "Title", 122, {780, 96});
    engine::Label& title = Text(titleObject, "", 52, kInk, engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 32, 52);
    auto& titleText = titleObject.AddComponent<LocalisedTextBehaviour>();
    titleText.TextKey = LocalisationKeys::Match::MATCHMAKING_POP_SEARCHING;

    // The two boxes and the line between them are evenly spaced: 260 to 390, 420 to 510 and 540 to
    // 670, with gaps of 30.
    engine::GameObject& local = FromTop(card, "LocalPlayer", 260, kBoxSize);
    auto& localUi = matchlook::PlayerBox(local, kBoxHeight, false);
    Text(FromTop(card, "Versus", 420, {300, 90}), "VS", 64, kAccent, engine::TextAnchor::MiddleCenter, true);
    engine::GameObject& opponent = FromTop(card, "OpponentPlayer", 540, kBoxSize);
    auto& opponentUi = matchlook::PlayerBox(opponent, kBoxHeight, false);

    // The spinner: a ring with a turning arc, centred where the opponent's box will be.
    engine::GameObject& loader = FromTop(card, "Loader", 545, {120, 120});
    // FromTop puts the pivot on the top edge, and a turn about that would swing the ring around.
    // With the pivot in the middle, the position has to name the centre: 545 + 60 = 605, which is
    // also the middle of the opponent's box, 540 + 65.
    loader.transform().SetPivot({0.5f, 0.5f});
    loader.transform().SetAnchoredPosition({0, -545 - 60});
    Disc(loader, kSoft);
    engine::GameObject& arc = loader.AddChild("Arc");
    Fill(arc);
    engine::Image& arcImage = Disc(arc, kAccent);
    arcImage.SetType(engine::ImageType::Filled);
    arcImage.SetFillMethod(engine::FillMethod::Radial360);
    arcImage.SetFillOrigin(engine::FillOrigin::RadialTop);
    // Three tenths of a circle, an arc of 108 degrees that starts at the top.
    arcImage.SetFillAmount(0.3f);
    // A disc in the card's own colour makes the ring: (120 - 84) / 2 leaves a band 18 wide. It
    // must be added after the arc to cover it, and must follow the card's colour if that changes.
    Disc(Centred(loader, "Hole", {84, 84}), kCard);
    loader.AddComponent<CircularLoading>();

    auto& ui = root.AddComponent<PopupMatchMakingUIManager>();
    // This is the text behaviour and not the label, so the title's words are changed through its
    // key.
    ui.title = &titleText;
    ui.loader = &loader;
    ui.localPlayer = &localUi;
    ui.opponentPlayer = &opponentUi;
    popup.uiManager = &ui;
}

}  // namespace

void RegisterPopupMatchMakingTemplate() { engine::Prefabs::Register("Popup/PopupMatchMaking", BuildPopupMatchMaking); }
