/*
 * Turns one frame's interstitial notifications into events, at most one of each kind, raised in
 * the order failed, ready, opened, closed.
 */
#include "ads/PelmorAdInterstitialPool.h"

#include "ads/PelmorInterstitialPoolEvents.h"

void PelmorAdInterstitialPool::Raise(const AdPoolCore::Notifications& n) {
    if (n.failedToLoad) PelmorInterstitialPoolEvents::OnPoolFailedToLoadEvent.Raise();
    if (n.ready) PelmorInterstitialPoolEvents::OnInterstitialBannerLoadedEvent.Raise();
    if (n.opened) PelmorInterstitialPoolEvents::OnInterstitialBannerOpened.Raise();
    if (n.closed) PelmorInterstitialPoolEvents::OnInterstitialBannerClosedEvent.Raise();
}
