/*
 * Obtains and shows a rewarded ad, either from the shared pool or through a request of its own.
 * Setup picks the source and ShowReward uses it. Ad callbacks write only to a shared inbox, with
 * atomics for what happened and a mutex around the ad and the error, and Update turns that into
 * calls to the handler's own methods. The callbacks hold the inbox weakly, so they do not keep it
 * alive.
 */
#include "ads/PelmorRewardedHandler.h"

#include "ads/PelmorAdRewardPool.h"
#include "ads/PelmorRewardPoolEvents.h"
#include "ads/network/AdNetworkService.h"
#include "engine/base/Log.h"

bool PelmorRewardedHandler::HoldsAd() const { return static_cast<bool>(HeldAd()); }

std::shared_ptr<FullScreenAd> PelmorRewardedHandler::HeldAd() const {
    std::lock_guard lock(inbox_->lock);
    return inbox_->rewardedAd;
}

std::optional<AdError> PelmorRewardedHandler::LastError() const {
    std::lock_guard lock(inbox_->lock);
    return inbox_->errorArgs;
}

void PelmorRewardedHandler::Setup(bool forceOutOfThePool) {
    rewardedOutOfThePool_ = false;
    // Setup may run more than once; this check keeps it to one subscription.
    if (!poolClosed_.Active()) {
        std::weak_ptr<Inbox> inbox = inbox_;
        poolClosed_ = engine::Subscription(PelmorRewardPoolEvents::OnRewardedBannerClosedEvent, [inbox] {
            if (auto box = inbox.lock()) box->closed.store(true);
        });
    }
    PelmorAdRewardPool& pool = PelmorAdRewardPool::Pool();
    if (pool.IsEmpty() || forceOutOfThePool) {
        OnRewardedAdNotReady();
        CreateRewardedAdOutOfThePool();
        // The request above serves this handler, while this one refills the pool for later use. A
        // forced call that finds ads in the pool adds none.
        if (pool.IsEmpty()) pool.AddNewAdToPool();
        return;
    }
    if (pool.IsAtLeastOneAdLoaded()) {
        OnSuccessToLoadRewardedAd();
        return;
    }
    OnRewardedAdNotReady();
    // Ads are loading but none is ready. A second Setup during the wait must not subscribe again.
    if (waitForAReadyBannerFromPool_) return;
    waitForAReadyBannerFromPool_ = true;
    std::weak_ptr<Inbox> inbox = inbox_;
    poolLoaded_ = engine::Subscription(PelmorRewardPoolEvents::OnRewardedBannerLoadedEvent, [this, inbox] {
        // Main thread (the pool's frame update); the subscription dies with the handler.
        if (!waitForAReadyBannerFromPool_) return;
        waitForAReadyBannerFromPool_ = false;
        if (auto box = inbox.lock()) box->loadSucceeded.store(true);
        // Comes last because it ends the subscription whose reaction is running; the captures are
        // not used after it.
        poolLoaded_.Reset();
    });
}

void PelmorRewardedHandler::CreateRewardedAdOutOfThePool() {
    PelmorAdRewardPool& pool = PelmorAdRewardPool::Pool();
    if (pool.AdUnitId().empty()) {
        OnFailedToLoadRewardedAd();
        return;
    }
    isRewardedShown = false;
    rewardedOutOfThePool_ = true;
    std::shared_ptr<FullScreenAd> ad = AdNetworkService::Network().CreateAd(AdFormat::Rewarded, pool.AdUnitId());
    if (!ad) {
        OnFailedToLoadRewardedAd();
        return;
    }
    AdAttachment attachment(ad);
    std::weak_ptr<Inbox> inbox = inbox_;
    // The reaction is stored in the ad's own signal, so a strong reference would keep the ad alive
    // through itself.
    std::weak_ptr<FullScreenAd> weakAd = ad;
    attachment.On(&FullScreenAd::failedToLoad, [inbox](const AdError&) {
        if (auto box = inbox.lock()) box->loadFailed.store(true);
    });
    attachment.On(&FullScreenAd::loaded, [inbox, weakAd] {
        auto box = inbox.lock();
        auto loadedAd = weakAd.lock();
        if (!box || !loadedAd) return;
        {
            std::lock_guard lock(box->lock);
            box->rewardedAd = loadedAd;
        }
        // Set after the ad is stored, so an Update that sees the flag can find the ad through
        // HeldAd().
        box->loadSucceeded.store(true);
    });
    attachment.On(&FullScreenAd::closed, [inbox] {
        if (auto box = inbox.lock()) box->closed.store(true);
    });
    AttachShowReactions(attachment);
    // The move assignment first detaches the reactions of any earlier request of the handler's
    // own.
    ownAd_ = std::move(attachment);
    engine::Log::Info("PELMOR_GAMES: !!!!!!!!!REQUEST A BANNER OUT OF THE POOL!!!!!!!!!!!");
    ad->Load();
}

// Used for own and pooled ads alike. There is no closed reaction here: a pooled ad's closing
// arrives through the pool event that Setup subscribes to, and an own ad gets its reaction where
// it is created.
void PelmorRewardedHandler::AttachShowReactions(AdAttachment& attachment) {
    std::weak_ptr<Inbox> inbox = inbox_;
    attachment.On(&FullScreenAd::opening, [inbox] {
        if (auto box = inbox.lock()) box->opened.store(true);
    });
    attachment.On(&FullScreenAd::earnedReward, [inbox] {
        auto box = inbox.lock();
        if (!box) return;
        {
            std::lock_guard lock(box->lock);
            // The ad is spent, so HoldsAd() turns false and OnDestroy has nothing to give back to
            // the pool.
            box->rewardedAd.reset();
        }
        box->earned.store(true);
    });
    attachment.On(&FullScreenAd::failedToShow, [inbox](const AdError& error) {
        auto box = inbox.lock();
        if (!box) return;
        {
            std::lock_guard lock(box->lock);
            box->rewardedAd.reset();
            box->errorArgs = error;
        }
        box->failedToShow.store(true);
    });
}

void PelmorRewardedHandler::ShowReward() {
    isRewardedShown = true;
    if (rewardedOutOfThePool_) {
        // If the own ad has not arrived yet, nothing is held and the pool is tried instead.
        if (std::shared_ptr<FullScreenAd> own = HeldAd()) {
            own->Show();
            return;
        }
    }
    std::shared_ptr<FullScreenAd> ad = PelmorAdRewardPool::Pool().ConsumeAd();
    if (!ad) {
        OnHandleRewardedAdFailedToShow(LastError());
        return;
    }
    AdAttachment attachment(ad);
    AttachShowReactions(attachment);
    // Keeps the reactions attached after this method returns; the local attachment's destructor
    // would otherwise remove them.
    showing_.push_back(std::move(attachment));
    {
        std::lock_guard lock(inbox_->lock);
        inbox_->rewardedAd.reset();
    }
    ad->Show();
}

void PelmorRewardedHandler::Update() {
    Inbox& box = *inbox_;
    // Follows the order of an ad's life: with opened, earned and closed all set in one frame, the
    // reward is handled before the closing.
    if (box.opened.exchange(false)) OnHandleUserAdOpened();
    if (box.earned.exchange(false)) OnHandleUserEarnedReward();
    if (box.failedToShow.exchange(false)) OnHandleRewardedAdFailedToShow(LastError());
    if (box.closed.exchange(false)) {
        // Shown pooled ads are done with once closed; the pool keeps no more of them.
        showing_.clear();
        OnARewardedAdWasClosed();
    }
    if (box.loadSucceeded.exchange(false)) OnSuccessToLoadRewardedAd();
    if (box.loadFailed.exchange(false)) OnFailedToLoadRewardedAd();
}

void PelmorRewardedHandler::DetachFromCurrentRewardedAd() {
    ownAd_.Detach();
    ownAd_ = AdAttachment();
    showing_.clear();
    std::lock_guard lock(inbox_->lock);
    inbox_->rewardedAd.reset();
}

void PelmorRewardedHandler::OnDestroy() {
    poolClosed_.Reset();
    poolLoaded_.Reset();
    waitForAReadyBannerFromPool_ = false;
    // A loaded ad that was not shown goes to the pool for another caller. This must come before
    // the detach below, which clears the held ad and removes this handler's reactions from it.
    if (!isRewardedShown)
        if (std::shared_ptr<FullScreenAd> held = HeldAd())
            if (PelmorAdRewardPool::IsCreated()) PelmorAdRewardPool::Pool().ReleaseReadyAdNotUsed(held);
    DetachFromCurrentRewardedAd();
}
