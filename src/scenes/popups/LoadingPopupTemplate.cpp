// "Popup/LoadingPopup": a small card with a turning ring and "Loading...".
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "locale/PopupLocalisationKeys.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/PopupTexts.h"

using namespace popuplook;

namespace {

void BuildLoadingPopup(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<LoadingPopup>();
    engine::GameObject& card = Card(root, {560, 460});

    // FromTop pins the disc by its top edge, 70 below the card's; the next lines change the pivot,
    // so the position has to be set again.
    engine::GameObject& spinner = FromTop(card, "Spinner", 70, {170, 170});
    // It turns about its centre.
    spinner.transform().SetPivot({0.5f, 0.5f});
    // With the pivot in the middle the offset is measured to the centre: 70 plus 85, half of the
    // 170 height, keeps the top edge where it was.
    spinner.transform().SetAnchoredPosition({0, -70 - 85});
    Disc(spinner, kSoft);
    engine::GameObject& arc = spinner.AddChild("Arc");
    Fill(arc);
    engine::Image& arcImage = Disc(arc, kAccent);
    arcImage.SetType(engine::ImageType::Filled);
    arcImage.SetFillMethod(engine::FillMethod::Radial360);
    arcImage.SetFillOrigin(engine::FillOrigin::RadialTop);
    // Three tenths of the circle, 108 degrees clockwise or not, is the part of the track shown in
    // the accent colour.
    arcImage.SetFillAmount(0.3f);
    // Added after the arc so that it covers the middle of both discs; 124 out of 170 leaves a ring
    // (170 - 124) / 2 = 23 wide.
    Disc(Centred(spinner, "Hole", {124, 124}), kCard);

    Text(FromBottom(card, "Text", 70, {480, 90}), PopupLocalisedText(PopupLocalisationKeys::POPUP_LOADING_TEXT), 46, kInk,
         engine::TextAnchor::MiddleCenter, true);
    popup.spinner = &spinner;
}

}  // namespace

void RegisterLoadingPopupTemplate() { engine::Prefabs::Register("Popup/LoadingPopup", BuildLoadingPopup); }
