/*
 * Counts completed levels in the preferences and, when the scene starts, chooses between nothing,
 * a one-time notice and an interstitial. The count goes back to zero when the pool reports an
 * opening, not when an ad is asked to show, so an ad that fails to open leaves the count as it
 * was. Start has to copy the mode's threshold before ShowAd compares against it.
 */
#include "ads/InterstitialAdManager.h"

#include <string>

#include "ads/PelmorAdInterstitialPool.h"
#include "ads/PelmorBannerAd.h"
#include "ads/PelmorInterstitialPoolEvents.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "events/EventManager.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupManager.h"

void InterstitialAdManager::OnEnable() {
    subscriptions_.Add(PelmorInterstitialPoolEvents::OnInterstitialBannerOpened, [this] { HandleAdOpening(); });
    subscriptions_.Add(EventManager::UsedDidCompleteLevel, [this] { UsedDidCompleteLevel(); });
}

void InterstitialAdManager::OnDisable() { subscriptions_.Clear(); }

void InterstitialAdManager::Start() {
    IntiailizeNumbersOfLevelBasedOnGameMode();
    InitializePool();
    ShowAd();
}

void InterstitialAdManager::IntiailizeNumbersOfLevelBasedOnGameMode() {
    k_numberoOfLevlesBerforeFirstBanner = levelsForThisMode;
    k_numberoOfLevlesBeforeBanner = levelsForThisMode;
}

void InterstitialAdManager::InitializePool() {
    PelmorAdInterstitialPool& pool = PelmorAdInterstitialPool::Pool();
    // Only an empty pool is reset, because ResetPool() clears first and would throw away ads that
    // are loading or ready.
    if (pool.IsEmpty()) pool.ResetPool();
}

void InterstitialAdManager::ShowAd() {
    engine::Preferences& prefs = engine::Preferences::Shared();
    _numberOfLevelpassed = prefs.GetInt(ConstantsPlayerPrefs::NUMBER_OF_LEVEL_PASSED);
    engine::Log::Info("numberOfLevelPassed " + std::to_string(_numberOfLevelpassed));
    const bool noticeShown = prefs.GetInt(ConstantsPlayerPrefs::FIRST_INTERSTITIAL_SHOWED) == 1;
    // With a threshold of 2 and no notice yet, a count of 1 does nothing and a count of 2 opens
    // the notice. The count is not reset here, so the next scene start already qualifies for an
    // interstitial.
    if (!noticeShown && _numberOfLevelpassed >= k_numberoOfLevlesBerforeFirstBanner) {
        prefs.SetInt(ConstantsPlayerPrefs::FIRST_INTERSTITIAL_SHOWED, 1);
        PopupManager::Instance().OpenPopup(PopupConstants::POPUP_INFO_ADS,
                                           {.animation = Animation::BottomUp, .duration = 0.7f});
        PelmorBannerAd::Banner().Hide();
        return;
    }
    if (noticeShown && _numberOfLevelpassed >= k_numberoOfLevlesBeforeBanner) ShowInterstitial();
}

void InterstitialAdManager::ShowInterstitial() {
    PelmorAdInterstitialPool& pool = PelmorAdInterstitialPool::Pool();
    if (!pool.IsAtLeastOneAdLoaded() || pool.IsEmpty()) return;
    currentAd = pool.ConsumeAd();
    if (!currentAd) return;  // taken between the check and here: nothing shows, nothing resets
    currentAd->Show();
}

void InterstitialAdManager::UsedDidCompleteLevel() {
    engine::Preferences& prefs = engine::Preferences::Shared();
    prefs.SetInt(ConstantsPlayerPrefs::NUMBER_OF_LEVEL_PASSED,
                 prefs.GetInt(ConstantsPlayerPrefs::NUMBER_OF_LEVEL_PASSED) + 1);
}

void InterstitialAdManager::HandleAdOpening() {
    engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::NUMBER_OF_LEVEL_PASSED, 0);
}
