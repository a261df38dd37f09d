#pragma once
// Names of the popup framework's own templates (under "Popup/") and its tags.
// The game's own popups are in GamePopups.
#include <string_view>

#include "ui/popups/PopupName.h"

class PopupConstants {
public:
    PopupConstants() = delete;

    static constexpr PopupName POPUP_PRIVACY_POLICY{"PrivacyPopup"};
    static constexpr PopupName POPUP_LOADING{"LoadingPopup"};
    static constexpr PopupName POPUP_INFO_ADS{"PopupInfoAds"};
    static constexpr PopupName POPUP_APP_TRACKING{"PopupAppTracking"};
    static constexpr PopupName POPUP_NOTIFICATIONS{"PopupPushN"};
    static constexpr PopupName POPUP_RATING{"PopupRating"};
    static constexpr PopupName POPUP_SETTINGS{"PopupSettings"};
    static constexpr PopupName POPUP_GENERIC{"PopupGeneric"};
    static constexpr PopupName POPUP_GENERIC_MESSAGE_BOX{"MessageBoxPopup"};
    static constexpr std::string_view POPUP_NO_CONNECTION_TAG = "No_Connection_Tag";

    // The one-button message popup.
    static constexpr PopupName POPUP_GENERIC_SINGLE_BUTTON{"PopupGenericSingleButton"};
};
