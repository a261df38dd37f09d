#pragma once
// Keys of the shared kit's standard-popup table "Localisation/standard-popup-texts".
// Keys marked "layout" are set on text elements of the framework's popup
// templates; the others are asked for by code. Texts of this table are shown as
// stored: "\n" is not turned into a line break here.
#include <array>

namespace PopupLocalisationKeys {

// Asked for by code.
inline constexpr const char* INFO_ADS_POPUP_DESC_TEXT_LINE_1 = "InfoAdsPopupDescTextLine1";
inline constexpr const char* INFO_ADS_POPUP_DESC_TEXT_LINE_2 = "InfoAdsPopupDescTextLine2";
inline constexpr const char* INFO_ADS_POPUP_DESC_TEXT_LINE_3 = "InfoAdsPopupDescTextLine3";
inline constexpr const char* INFO_ADS_POPUP_DESC_TEXT_LINE_4 = "InfoAdsPopupDescTextLine4";
inline constexpr const char* NO_CONNECTION_TITLE = "NoConnectionTitle";
inline constexpr const char* NO_CONNECTION_DESCRIPTION = "NoConnectionDescription";
inline constexpr const char* INFO_ADS_POPUP_TITLE = "InfoAdsPopupTitle";  // set on the template
inline constexpr const char* CONFIRM = "Confirm";
inline constexpr const char* UNDO = "Undo";
inline constexpr const char* POPUP_GEN_ERROR_TITLE = "popup_gen_error_title";
inline constexpr const char* POPUP_GEN_ERROR_CONTENT = "popup_gen_error_content";

// Rating prompt (layout).
inline constexpr const char* POPUP_RATING_TITLE = "popup_rating_title";
inline constexpr const char* POPUP_RATING_DESC = "popup_rating_desc";
inline constexpr const char* POPUP_RATING_CONFIRM = "popup_rating_confirm";
inline constexpr const char* POPUP_RATING_UNDO = "popup_rating_undo";

// Privacy notice (layout).
inline constexpr const char* POPUP_PRIVACY_TITLE = "popup_privacy_title";
inline constexpr const char* POPUP_PRIVACY_DESC = "popup_privacy_desc";
inline constexpr const char* POPUP_PRIVACY_LINK = "popup_privacy_link";

// Tracking consent (layout).
inline constexpr const char* POPUP_APP_TRACKING_TITLE = "popup_app_tracking_title";
inline constexpr const char* POPUP_APP_TRACKING_DESC = "popup_app_tracking_desc";

// Reminder permission (layout).
inline constexpr const char* POPUP_NOTIFICATIONS_TITLE = "popup_notifications_title";
inline constexpr const char* POPUP_NOTIFICATIONS_DESC = "popup_notifications_desc";
inline constexpr const char* POPUP_NOTIFICATIONS_CONFIRM = "popup_notifications_confirm";
inline constexpr const char* POPUP_NOTIFICATIONS_UNDO = "popup_notifications_undo";

// Settings (layout).
inline constexpr const char* POPUP_SETTINGS_TITLE = "popup_settings_title";
inline constexpr const char* POPUP_SETTINGS_MUSIC = "popup_settings_music";
inline constexpr const char* POPUP_SETTINGS_SOUND = "popup_settings_sound";
inline constexpr const char* POPUP_SETTINGS_VIBRATION = "popup_settings_vibration";
inline constexpr const char* POPUP_SETTINGS_PRIVACY = "popup_settings_privacy";
inline constexpr const char* POPUP_SETTINGS_QUIT = "popup_settings_quit";
inline constexpr const char* POPUP_SETTINGS_CLEAR_DATA = "popup_settings_clear_data";

// Loading indicator (layout).
inline constexpr const char* POPUP_LOADING_TEXT = "popup_loading_text";

// Every key above, for checks over the shipped table.
inline constexpr std::array ALL{
    INFO_ADS_POPUP_DESC_TEXT_LINE_1, INFO_ADS_POPUP_DESC_TEXT_LINE_2, INFO_ADS_POPUP_DESC_TEXT_LINE_3,
    INFO_ADS_POPUP_DESC_TEXT_LINE_4, NO_CONNECTION_TITLE, NO_CONNECTION_DESCRIPTION, INFO_ADS_POPUP_TITLE,
    CONFIRM, UNDO, POPUP_GEN_ERROR_TITLE, POPUP_GEN_ERROR_CONTENT,

    POPUP_RATING_TITLE, POPUP_RATING_DESC, POPUP_RATING_CONFIRM, POPUP_RATING_UNDO,
    POPUP_PRIVACY_TITLE, POPUP_PRIVACY_DESC, POPUP_PRIVACY_LINK,
    POPUP_APP_TRACKING_TITLE, POPUP_APP_TRACKING_DESC,
    POPUP_NOTIFICATIONS_TITLE, POPUP_NOTIFICATIONS_DESC, POPUP_NOTIFICATIONS_CONFIRM, POPUP_NOTIFICATIONS_UNDO,
    POPUP_SETTINGS_TITLE, POPUP_SETTINGS_MUSIC, POPUP_SETTINGS_SOUND, POPUP_SETTINGS_VIBRATION,
    POPUP_SETTINGS_PRIVACY, POPUP_SETTINGS_QUIT, POPUP_SETTINGS_CLEAR_DATA,
    POPUP_LOADING_TEXT,
};

}  // namespace PopupLocalisationKeys
