/*
 * Turns the answers of popups into closes, scene changes, adverts and rating events. Its handlers
 * are attached while the component is enabled, and on confirm and undo the tag picks at most one
 * branch, so an unknown tag does nothing. In a branch that matches, the answering popup is closed
 * before any follow-up such as a second popup or a fade.
 */
#include "home/PopupEventHandler.h"

#include "ads/InterstitialAdManager.h"
#include "ads/PelmorBannerAd.h"
#include "ads/PopupInfoAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "events/EventManager.h"
#include "home/HomeNavigation.h"
#include "progress/Constants.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupEvents.h"
#include "ui/popups/PopupManager.h"

void PopupEventHandler::OnEnable() {
    answers_.Add(PopupEvents::OnConfirmTappedPopupEvent, [this](Popup& popup) { OnConfirmedGenericPopup(popup); });
    answers_.Add(PopupEvents::OnUndoTappedPopupEvent, [this](Popup& popup) { OnUndoGenericPopup(popup); });
    answers_.Add(PopupEvents::OnClosePopupEvent,
                 [this](Popup& popup, bool destroy) { OnClosePopupEvent(popup, destroy); });
}

void PopupEventHandler::OnDisable() { answers_.Clear(); }

void PopupEventHandler::OnConfirmedGenericPopup(Popup& popup) {
    PopupManager& popups = PopupManager::Instance();
    const std::string& tag = popup.TagGeneric();
    // The back-home question has its answers turned round: confirm only closes it, and leaving
    // comes through undo.
    if (tag == Constants::POPUP_BACK_HOME_TAG || tag == Constants::POPUP_INFO_HIDDEN_WORDS) {
        popups.CloseIfOpen(popup, true);
    } else if (tag == Constants::POPUP_INFO_HIDDEN_WORD_FIRST_TIME_TAG) {
        popups.CloseIfOpen(popup, true);
        // This follow-up is what sets the first-time explanation apart from the plain one, which
        // only closes.
        popups.OpenPopup(GamePopups::POPUP_HIDDEN_WORD, {.animation = Animation::RigtoToLefet, .duration = kHiddenWordsPopupSeconds});
    } else if (tag == Constants::POPUP_CATEGORY_COMPLETED_TAG) {
        popups.CloseIfOpen(popup, true);
        HomeNavigation::GoTo(Constants::CATEGORY_SCENE, kCategoryListSeconds);
    } else if (tag == PopupInfoAds::kTag) {
        popups.CloseIfOpen(popup, true);
        PelmorBannerAd::Banner().Show(false, BannerPosition::Bottom);
        // The pacing component is looked up in this object's scene at the time of the answer;
        // where there is none, the banner returns and no interstitial is asked for.
        if (auto* pacing = engine::FindInScene<InterstitialAdManager>(gameObject())) pacing->ShowInterstitial();
    } else if (PopupConstants::POPUP_RATING == tag) {
        popups.CloseIfOpen(popup, true);
        EventManager::CallUserDidClickRatingButton();
    }
}

void PopupEventHandler::OnUndoGenericPopup(Popup& popup) {
    const std::string& tag = popup.TagGeneric();
    if (PopupConstants::POPUP_RATING == tag || PopupConstants::POPUP_NOTIFICATIONS == tag) {
        PopupManager::Instance().CloseIfOpen(popup, true);
    } else if (tag == Constants::POPUP_BACK_HOME_TAG) {
        PopupManager::Instance().CloseIfOpen(popup, true);
        // The destination is read at the moment of leaving, so it may be set at any time before.
        // If its scene is not registered, the popup is closed and the player stays in the level.
        HomeNavigation::GoTo(leaveDestination, kLeaveSeconds, engine::Color::White());
    }
}

void PopupEventHandler::OnClosePopupEvent(Popup& popup, bool destroy) {
    // No tag is tested: the popup that asked is closed whatever its question, and the sender
    // decides about destroying it.
    PopupManager::Instance().CloseIfOpen(popup, destroy);
}
