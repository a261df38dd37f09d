#pragma once
// What both ad pools share: the ads still loading, the ads ready to show
// (the last one is handed out first) and the ads taken and shown, with the
// notifications their callbacks leave for the next frame.
//
// Callbacks run on the network's thread. One lock guards all three lists, so
// an ad moving from loading to ready is never seen in neither list; every
// read takes it, and taking an ad is one step. Notifications are atomics
// that the frame update clears by exchange, so none is lost between a test
// and a clear. Callbacks hold only a weak reference to the core: a pool gone
// while an ad loads or shows is simply not told.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/AdAttachment.h"
#include "ads/network/AdNetwork.h"

class AdPoolCore : public std::enable_shared_from_this<AdPoolCore> {
public:
    struct Notifications {
        bool failedToLoad = false;
        bool ready = false;
        bool opened = false;
        bool closed = false;
        int replacements = 0;  // ads that opened or failed to show since the last frame
    };

    explicit AdPoolCore(AdFormat format) : format_(format) {}

    void SetUnitId(std::string unitId);
    std::string UnitId() const;
    bool HasUnitId() const;

    // Main thread: creates one ad, lists it as loading, attaches and loads it.
    std::shared_ptr<FullScreenAd> AddNewAd();
    std::shared_ptr<FullScreenAd> Consume();
    void Release(const std::shared_ptr<FullScreenAd>& ad);
    void Clear();

    bool IsEmpty() const;
    bool IsAnyAdPending() const;
    bool IsAtLeastOneAdLoaded() const;
    std::size_t ReadyCount() const;
    std::size_t PendingCount() const;

    // Main thread, once a frame: what happened since the last call.
    Notifications TakeNotifications();

private:
    struct Listed {
        std::shared_ptr<FullScreenAd> ad;
        AdAttachment attachment;
    };

    void Attach(AdAttachment& attachment);
    void OnLoaded(const FullScreenAd* ad);
    void OnFailedToLoad(const FullScreenAd* ad, const AdError& error);
    void OnOpening();
    void OnFailedToShow(const FullScreenAd* ad);
    void OnClosed(const FullScreenAd* ad);
    // Where `ad` is in `list` (with mutex_ held).
    static std::vector<Listed>::iterator Find(std::vector<Listed>& list, const FullScreenAd* ad);

    const AdFormat format_;
    mutable std::mutex mutex_;
    std::string adUnitId_;
    bool hasUnitId_ = false;
    std::vector<Listed> pending_;
    std::vector<Listed> ready_;
    std::vector<Listed> taken_;  // shown by a caller; the pool still hears opening and closed

    std::atomic<bool> failedToLoadNotification_{false};
    std::atomic<bool> readyNotification_{false};
    std::atomic<bool> openNotification_{false};
    std::atomic<bool> closedNotification_{false};
    std::atomic<int> replacementsWanted_{0};
};
