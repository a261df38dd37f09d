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
    RegisterPopupNoMoneyTemplate();
    RegisterPopupGetRewardTemplate();
    RegisterPopupHiddenWordsTemplate();
    RegisterPopupPlayMultiplayerTemplate();
    RegisterPopupNicknameTemplate();
    RegisterPopupMatchMakingTemplate();
}
