/*
 * Single entry point that registers the popup templates by calling their register functions in
 * turn. RegisterCoinFlightTemplates runs first here and again inside RegisterPopupVictoryTemplate,
 * so registering the same name twice has to stay harmless.
 */
#include "scenes/popups/PopupTemplates.h"

#include "scenes/fx/CoinFlightTemplates.h"

void RegisterPopupTemplates() {
    RegisterCoinFlightTemplates();
    RegisterPopupGenericTemplate();
    RegisterPopupGenericSingleButtonTemplate();
    RegisterMessageBoxPopupTemplate();
    RegisterLoadingPopupTemplate();
    RegisterPopupVictoryTemplate();
    RegisterPopupInfoAdsTemplate();
    RegisterPopupArcadeGameOverTemplate();
    RegisterPopupSettingsTemplate();
    RegisterServicePopupTemplates();
    RegisterPopupNoMoneyTemplate();
    RegisterPopupGetRewardTemplate();
    RegisterPopupUnlockCategoryTemplate();
    RegisterPopupHiddenWordsTemplate();
    RegisterPopupPlayMultiplayerTemplate();
    RegisterPopupNicknameTemplate();
    RegisterPopupMatchMakingTemplate();
    RegisterPopupMultiplayerVictoryTemplate();
    RegisterWheelOfLuckPopupTemplate();
}
