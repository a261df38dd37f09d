#include "scenes/popups/PopupTemplates.h"

void RegisterPopupTemplates() {
    RegisterPopupGenericTemplate();
    RegisterPopupGenericSingleButtonTemplate();
    RegisterMessageBoxPopupTemplate();
    RegisterLoadingPopupTemplate();
    RegisterPopupVictoryTemplate();
    RegisterPopupInfoAdsTemplate();
    RegisterWheelOfLuckPopupTemplate();
}
