#include "ads/InterstitialAdManager.h"

#include <string>

#include "ads/PelmorAdInterstitialPool.h"
#include "ads/PelmorBannerAd.h"
#include "ads/PelmorInterstitialPoolEvents.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"
#include "play/PlayContext.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/PlayMode.h"
#include "progress/ConstantsPlayerPrefs.h"
#include "progress/EventManager.h"
#include "ui/PopupConstants.h"
#include "ui/PopupManager.h"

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
    const PlayContext& context = ContextFor(playContext, gameObject());
    const int levels = context.mode ? context.mode->LevelsBeforeInterstitial() : 2;
    k_numberoOfLevlesBerforeFirstBanner = levels;
    k_numberoOfLevlesBeforeBanner = levels;
}

void InterstitialAdManager::InitializePool() {
    PelmorAdInterstitialPool& pool = PelmorAdInterstitialPool::Pool();
    if (pool.IsEmpty()) pool.ResetPool();
}

void InterstitialAdManager::ShowAd() {
    engine::Preferences& prefs = engine::Preferences::Shared();
    _numberOfLevelpassed = prefs.GetInt(ConstantsPlayerPrefs::NUMBER_OF_LEVEL_PASSED);
    engine::Log::Info("numberOfLevelPassed " + std::to_string(_numberOfLevelpassed));
    const bool noticeShown = prefs.GetInt(ConstantsPlayerPrefs::FIRST_INTERSTITIAL_SHOWED) == 1;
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
