/*
 * Fills the ad notice with its text and passes its confirm tap on. Awake wires the button, Start
 * sets the popup's tag and writes the description, and a tap plays the click sound before handing
 * this popup to PopupEvents, which is where any reaction to it begins.
 */
#include "ads/PopupInfoAds.h"

#include "audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "locale/PopupLocalisationKeys.h"
#include "locale/PopupLocalisationManager.h"
#include "ui/popups/PopupEvents.h"

void PopupInfoAds::Awake() {
    if (engine::Button* confirm = buttonConfirm.Get()) {
        // The handler holds a Ref instead of a bare this, so a click arriving after the popup is
        // gone finds null and does nothing.
        const engine::Ref<PopupInfoAds> self(this);
        confirm->onClick.Subscribe([self] {
            if (PopupInfoAds* popup = self.Get()) popup->OnConfirmTapped();
        });
    }
}

void PopupInfoAds::Start() {
    Configure();
    if (engine::Label* label = textDescription.Get()) {
        namespace keys = PopupLocalisationKeys;
        const auto text = [](const char* key) { return PopupLocalisationManager::GetLocalisedText(key); };
        label->SetText(text(keys::INFO_ADS_POPUP_DESC_TEXT_LINE_1) + "\n\n" + text(keys::INFO_ADS_POPUP_DESC_TEXT_LINE_2) +
                       "\n\n" + text(keys::INFO_ADS_POPUP_DESC_TEXT_LINE_3) + "\n\n" +
                       text(keys::INFO_ADS_POPUP_DESC_TEXT_LINE_4));
    }
}

void PopupInfoAds::Configure() { SetTagGeneric(kTag); }

void PopupInfoAds::OnConfirmTapped() {
    SoundManager::Instance().PlaySFX(SoundManager::Effect::ButtonClickDing);
    PopupEvents::ConfirmTappedPopup(*this);
}
