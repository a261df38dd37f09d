/*
 * Moves ads through three lists: loading, ready and taken. AddNewAd lists and attaches an ad
 * before loading it, the signal handlers move or drop its entry, and Consume and Release pass
 * entries between ready and taken. An entry owns the ad's attachment too, so erasing it also
 * unsubscribes the pool. The handlers raise no events themselves; they leave atomic flags and a
 * replacement count for TakeNotifications to collect.
 */
#include "ads/AdPoolCore.h"

#include <algorithm>

#include "ads/network/AdNetworkService.h"
#include "engine/base/Log.h"

void AdPoolCore::SetUnitId(std::string unitId) {
    std::lock_guard lock(mutex_);
    adUnitId_ = std::move(unitId);
    hasUnitId_ = true;
}

std::string AdPoolCore::UnitId() const {
    std::lock_guard lock(mutex_);
    return adUnitId_;
}

bool AdPoolCore::HasUnitId() const {
    std::lock_guard lock(mutex_);
    return hasUnitId_;
}

// Matches by address alone and does not dereference the pointer, so a signal from an ad no longer
// listed simply yields end().
std::vector<AdPoolCore::Listed>::iterator AdPoolCore::Find(std::vector<Listed>& list, const FullScreenAd* ad) {
    return std::find_if(list.begin(), list.end(), [ad](const Listed& l) { return l.ad.get() == ad; });
}

// The reactions capture the ad as a raw pointer, used only as a key: a shared pointer stored in
// the ad's own signals would keep the ad alive through itself. The core must be owned by a
// shared_ptr, or the weak reference is empty and the reactions do nothing.
void AdPoolCore::Attach(AdAttachment& attachment) {
    std::weak_ptr<AdPoolCore> self = weak_from_this();
    const FullScreenAd* ad = attachment.Ad().get();
    attachment.On(&FullScreenAd::loaded, [self, ad] {
        if (auto core = self.lock()) core->OnLoaded(ad);
    });
    attachment.On(&FullScreenAd::failedToLoad, [self, ad](const AdError& error) {
        if (auto core = self.lock()) core->OnFailedToLoad(ad, error);
    });
    attachment.On(&FullScreenAd::opening, [self] {
        if (auto core = self.lock()) core->OnOpening();
    });
    attachment.On(&FullScreenAd::closed, [self, ad] {
        if (auto core = self.lock()) core->OnClosed(ad);
    });
    attachment.On(&FullScreenAd::failedToShow, [self, ad](const AdError&) {
        if (auto core = self.lock()) core->OnFailedToShow(ad);
    });
}

std::shared_ptr<FullScreenAd> AdPoolCore::AddNewAd() {
    // UnitId() takes the mutex itself, so it has to run before the block below locks it;
    // std::mutex is not recursive.
    std::shared_ptr<FullScreenAd> ad = AdNetworkService::Network().CreateAd(format_, UnitId());
    if (!ad) return nullptr;
    {
        std::lock_guard lock(mutex_);
        Listed listed{ad, AdAttachment(ad)};
        Attach(listed.attachment);
        pending_.push_back(std::move(listed));
    }
    engine::Log::Info(format_ == AdFormat::Interstitial
                          ? "PELMOR_GAMES: !!!!!!!!!REQUEST AN INTERSTITIAL BANNER!!!!!!!!!!!"
                          : "PELMOR_GAMES: !!!!!!!!!REQUEST A REWARDED BANNER!!!!!!!!!!!");
    // Loading starts after listing and outside the lock, so a result that arrives at once finds
    // the ad in pending_ and its handler can take the mutex.
    ad->Load();
    return ad;
}

void AdPoolCore::OnLoaded(const FullScreenAd* ad) {
    {
        std::lock_guard lock(mutex_);
        auto it = Find(pending_, ad);
        // Not ours any more (the pool was cleared while it loaded): dropped.
        if (it == pending_.end()) return;
        ready_.push_back(std::move(*it));
        // The entry was moved from and has no reactions left, so erasing it detaches nothing and
        // the ad keeps its subscriptions.
        pending_.erase(it);
    }
    engine::Log::Info(format_ == AdFormat::Interstitial ? "PELMOR_GAMES: HEY AN INTERSTITIAL BANNER IS READY ;)"
                                                        : "PELMOR_GAMES: HEY REWARDED BANNER IS READY ;)");
    readyNotification_.store(true);
}

void AdPoolCore::OnFailedToLoad(const FullScreenAd* ad, const AdError& error) {
    {
        std::lock_guard lock(mutex_);
        auto it = Find(pending_, ad);
        if (it == pending_.end()) return;
        pending_.erase(it);  // detaches
    }
    failedToLoadNotification_.store(true);
    if (format_ == AdFormat::Interstitial)
        engine::Log::Info("HandleFailedToReceiveAd event received with message: " + error.message);
}

void AdPoolCore::OnOpening() {
    if (format_ == AdFormat::Interstitial)
        openNotification_.store(true);
    else
        engine::Log::Info("OPENED! LOAD NEW AD");
    // A count, not a flag: if two ads open before the next frame, two replacements are requested,
    // whereas repeated flags merge into one.
    replacementsWanted_.fetch_add(1);
}

void AdPoolCore::OnFailedToShow(const FullScreenAd* ad) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = Find(taken_, ad); it != taken_.end()) taken_.erase(it);
    }
    // An interstitial that cannot show is only forgotten; the next scene start refills.
    if (format_ == AdFormat::Interstitial) return;
    engine::Log::Info("FAILED TO OPEN! BUT STILL TRY TO LOAD NEW AD");
    replacementsWanted_.fetch_add(1);
}

void AdPoolCore::OnClosed(const FullScreenAd* ad) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = Find(taken_, ad); it != taken_.end()) taken_.erase(it);
    }
    closedNotification_.store(true);
}

// The test, the pop and the listing in taken_ share one lock, so two callers cannot receive the
// same entry. With A and then B ready, B goes out first.
std::shared_ptr<FullScreenAd> AdPoolCore::Consume() {
    std::lock_guard lock(mutex_);
    if (ready_.empty()) return nullptr;
    Listed last = std::move(ready_.back());
    ready_.pop_back();
    std::shared_ptr<FullScreenAd> ad = last.ad;
    taken_.push_back(std::move(last));
    return ad;
}

void AdPoolCore::Release(const std::shared_ptr<FullScreenAd>& ad) {
    if (!ad || !ad->IsLoaded()) return;
    std::lock_guard lock(mutex_);
    if (auto it = Find(taken_, ad.get()); it != taken_.end()) {
        ready_.push_back(std::move(*it));  // one of ours, still attached
        taken_.erase(it);
        return;
    }
    // A second release of the same ad must not list it twice, or two callers could be given it.
    if (Find(ready_, ad.get()) != ready_.end()) return;
    ready_.push_back({ad, AdAttachment()});  // the pool attaches nothing to another's ad
}

void AdPoolCore::Clear() {
    {
        std::lock_guard lock(mutex_);
        // taken_ is left alone, so an ad on screen during a clear still reports its closing.
        ready_.clear();
        pending_.clear();
    }
    failedToLoadNotification_.store(false);
    readyNotification_.store(false);
    closedNotification_.store(false);
}

bool AdPoolCore::IsEmpty() const {
    std::lock_guard lock(mutex_);
    return ready_.empty() && pending_.empty();
}

bool AdPoolCore::IsAnyAdPending() const {
    std::lock_guard lock(mutex_);
    return !pending_.empty();
}

bool AdPoolCore::IsAtLeastOneAdLoaded() const {
    std::lock_guard lock(mutex_);
    return !ready_.empty();
}

std::size_t AdPoolCore::ReadyCount() const {
    std::lock_guard lock(mutex_);
    return ready_.size();
}

std::size_t AdPoolCore::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

// The exchanges are separate steps, not one snapshot: a signal arriving between them shows up in
// this result or the next.
AdPoolCore::Notifications AdPoolCore::TakeNotifications() {
    Notifications n;
    n.failedToLoad = failedToLoadNotification_.exchange(false);
    n.ready = readyNotification_.exchange(false);
    n.opened = openNotification_.exchange(false);
    n.closed = closedNotification_.exchange(false);
    n.replacements = replacementsWanted_.exchange(0);
    return n;
}
