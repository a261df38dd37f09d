// "Popup/PopupInfoAds": the notice before the first interstitial, a title
// from its key, four short paragraphs and one button.
#include "ads/PopupInfoAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "locale/PopupLocalisationKeys.h"
#include "scenes/popups/PopupLook.h"
#include "scenes/popups/PopupTemplates.h"
#include "ui/popups/PopupManagerCanvasHelper.h"
#include "ui/popups/PopupTexts.h"

using namespace popuplook;

namespace {

void BuildPopupInfoAds(engine::GameObject& root) {
    Fill(root);
    auto& popup = root.AddComponent<PopupInfoAds>();
    root.AddComponent<PopupManagerCanvasHelper>();
    engine::GameObject& safeArea = root.AddChild(PopupManagerCanvasHelper::kSafeAreaName);
    Fill(safeArea);

    engine::GameObject& card = Card(safeArea, {900, 1180});
    Badge(card, "\uF129");  // "i"

    // The title's text is set right here from its key, so the popup gets no handle to it below.
    engine::Label& title = Text(FromTop(card, "Title", 122, {780, 96}),
                                PopupLocalisedText(PopupLocalisationKeys::INFO_ADS_POPUP_TITLE), 56, kInk,
                                engine::TextAnchor::MiddleCenter, true);
    title.SetBestFit(true, 36, 56);

    // The box runs from 250 to 930 below the card's top and the button starts at 1180 - 64 - 136 =
    // 980, so 50 stay free between them. Making the text box taller means making the card taller
    // too.
    engine::Label& description =
        Text(FromTop(card, "Description", 250, {780, 680}), "", 40, kBody, engine::TextAnchor::MiddleCenter, false);
    description.SetWrap(true);
    // Longer translations wrap and then shrink from 40 down to 26 at the least to fit the 680
    // height.
    description.SetBestFit(true, 26, 40);

    PillButton confirm = Pill(FromBottom(card, "ButtonConfirm", 64, {420, kButtonHeight}),
                              PopupLocalisedText(PopupLocalisationKeys::CONFIRM), kAccent, kAccentLip,
                              engine::Color::White());

    popup.textDescription = &description;
    // This is the one button on the card: no close cross is added here, unlike on the generic
    // cards.
    popup.buttonConfirm = &confirm.button;
}

}  // namespace

void RegisterPopupInfoAdsTemplate() { engine::Prefabs::Register("Popup/PopupInfoAds", BuildPopupInfoAds); }
