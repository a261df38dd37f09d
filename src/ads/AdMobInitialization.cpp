/*
 * Configures both pools and the banner, starts the network and turns its completion into one ad
 * request per pool on the next frame update. Two static atomics carry the state: one lets a single
 * start through, the other passes the completion to the frame update.
 */
#include "ads/AdMobInitialization.h"

#include "ads/PelmorAdInterstitialPool.h"
#include "ads/PelmorAdRewardPool.h"
#include "ads/PelmorBannerAd.h"
#include "ads/network/AdNetworkService.h"
#include "engine/base/Log.h"

void AdMobInitialization::AdMobInitializer() {
    if (started_.exchange(true)) {
        engine::Log::Info("PELMOR_GAMES: advertising already started");
        return;
    }
    PelmorAdRewardPool::Pool().Initialise(kRewardedUnitId);
    PelmorAdInterstitialPool::Pool().Initialise(kInterstitialUnitId);
    PelmorBannerAd::Banner().Initialise(kBannerUnitId);
    InitialiseAds();
}

void AdMobInitialization::InitialiseAds() {
    Instance();  // its frame update turns the completion into the first requests
    AdNetworkService::Network().Initialize([] { completed_.store(true); });
}

void AdMobInitialization::Update() {
    // Exchange reads and clears in one step, so one completion gives one round of requests.
    if (!completed_.exchange(false)) return;
    engine::Log::Info("ADMOB Initialization Complete!");
    PelmorAdRewardPool::Pool().AddNewAdToPool();
    PelmorAdInterstitialPool::Pool().AddNewAdToPool();
}

void AdMobInitialization::ResetForTests() {
    started_.store(false);
    completed_.store(false);
}
