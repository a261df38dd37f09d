#include "home/PopupEventHandler.h"

#include "ads/InterstitialAdManager.h"
#include "ads/PelmorBannerAd.h"
#include "ads/PopupInfoAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "progress/Constants.h"
#include "ui/animations/ScreenTranstion.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupEvents.h"
#include "ui/popups/PopupManager.h"

void PopupEventHandler::OnEnable() {
    answers_.Add(PopupEvents::OnConfirmTappedPopupEvent, [this](Popup& popup) { OnConfirmedGenericPopup(popup); });
}

void PopupEventHandler::OnDisable() { answers_.Clear(); }

void PopupEventHandler::OnConfirmedGenericPopup(Popup& popup) {
    const std::string& tag = popup.TagGeneric();
    if (tag == Constants::POPUP_INFO_HIDDEN_WORDS) {
        PopupManager::Instance().CloseCurrentActivePopup(true);
    } else if (tag == Constants::POPUP_INFO_HIDDEN_WORD_FIRST_TIME_TAG) {
        PopupManager::Instance().CloseCurrentActivePopup(true);
        PopupManager::Instance().OpenPopup(GamePopups::POPUP_HIDDEN_WORD,
                                           {.animation = Animation::RigtoToLefet, .duration = kHiddenWordsPopupSeconds});
    } else if (tag == PopupInfoAds::kTag) {
        PopupManager::Instance().CloseCurrentActivePopup(true);
        PelmorBannerAd::Banner().Show(false, BannerPosition::Bottom);
        if (auto* pacing = engine::FindInScene<InterstitialAdManager>(gameObject())) pacing->ShowInterstitial();
    } else if (popup.TagGeneric() == Constants::POPUP_CATEGORY_COMPLETED_TAG) {
        // The category is finished: back to the list of categories.
        PopupManager::Instance().CloseCurrentActivePopup(true);
        ScreenTranstion::PerformTransition(Constants::CATEGORY_SCENE, 1.0f);
    }
}
