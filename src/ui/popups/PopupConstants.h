#pragma once
// Names of the popup framework's own templates (under "Popup/") and its tags.
#include <string_view>

class PopupConstants {
public:
    PopupConstants() = delete;

    static constexpr std::string_view POPUP_PRIVACY_POLICY = "PrivacyPopup";
    static constexpr std::string_view POPUP_LOADING = "LoadingPopup";
    static constexpr std::string_view POPUP_INFO_ADS = "PopupInfoAds";
    static constexpr std::string_view POPUP_APP_TRACKING = "PopupAppTracking";
    static constexpr std::string_view POPUP_NOTIFICATIONS = "PopupPushN";
    static constexpr std::string_view POPUP_RATING = "PopupRating";
    static constexpr std::string_view POPUP_SETTINGS = "PopupSettings";
    static constexpr std::string_view POPUP_GENERIC = "PopupGeneric";
    static constexpr std::string_view POPUP_GENERIC_MESSAGE_BOX = "MessageBoxPopup";
    static constexpr std::string_view POPUP_NO_CONNECTION_TAG = "No_Connection_Tag";

    // The one-button message popup.
    static constexpr std::string_view POPUP_GENERIC_SINGLE_BUTTON = "PopupGenericSingleButton";
};
