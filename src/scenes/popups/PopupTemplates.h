#pragma once
// Registers the popup framework's templates with Prefabs, under "Popup/<name>":
// PopupGeneric, PopupGenericSingleButton, MessageBoxPopup, LoadingPopup and
// PopupVictory (a plain stand-in for the full win popup), PopupInfoAds,
// PopupNoMoney, PopupGetReward, PopupUnlockCategory, PopupHiddenWords, the match
// popups, and the coin reward pieces.
// Safe to call again (the templates are replaced by the same ones).
void RegisterPopupTemplates();

// One per template file.
void RegisterPopupGenericTemplate();
void RegisterPopupGenericSingleButtonTemplate();
void RegisterMessageBoxPopupTemplate();
void RegisterLoadingPopupTemplate();
void RegisterPopupVictoryTemplate();
void RegisterPopupInfoAdsTemplate();
void RegisterPopupArcadeGameOverTemplate();
void RegisterPopupSettingsTemplate();
// "PopupPushN", "PopupRating", "PrivacyPopup", "PopupAppTracking".
void RegisterServicePopupTemplates();
void RegisterPopupNoMoneyTemplate();
void RegisterPopupGetRewardTemplate();
void RegisterPopupUnlockCategoryTemplate();
void RegisterPopupHiddenWordsTemplate();
void RegisterPopupPlayMultiplayerTemplate();
void RegisterPopupNicknameTemplate();
void RegisterPopupMatchMakingTemplate();
void RegisterPopupMultiplayerVictoryTemplate();
void RegisterWheelOfLuckPopupTemplate();
