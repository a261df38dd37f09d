#pragma once
// Base of every watch-an-ad-for-something control: finds a rewarded ad (a
// ready one from the pool or one loaded for itself), says whether one is
// available, shows it on request and reports opening, reward, failure and
// closing to the subclass, always from its frame update on the main thread.
//
// The ad's callbacks run on the network's thread. They write into an inbox
// shared with the handler: the held ad and the last error under its lock,
// the notifications as atomics cleared by exchange. The inbox outlives a
// destroyed handler for as long as a callback still runs, and a destroyed
// handler detaches from the ad it holds or shows.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "ads/AdAttachment.h"
#include "ads/network/AdNetwork.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

class PelmorRewardedHandler : public engine::Component {
public:
    void Setup(bool forceOutOfThePool);
    void ShowReward();
    void CreateRewardedAdOutOfThePool();
    void DetachFromCurrentRewardedAd();

    bool AutoHandleInteractableStatus() const { return autoHandleInteractableStatus_; }
    void SetAutoHandleInteractableStatus(bool value) { autoHandleInteractableStatus_ = value; }

    bool HoldsAd() const;
    bool IsRewardedShown() const { return isRewardedShown; }
    bool IsOutOfThePool() const { return rewardedOutOfThePool_; }

protected:
    virtual void OnSuccessToLoadRewardedAd() = 0;
    virtual void OnRewardedAdNotReady() = 0;
    virtual void OnHandleUserAdOpened() = 0;
    virtual void OnHandleUserEarnedReward() = 0;
    virtual void OnHandleRewardedAdFailedToShow(const std::optional<AdError>& error) = 0;
    virtual void OnARewardedAdWasClosed() = 0;
    virtual void OnFailedToLoadRewardedAd() {}

    void Update() override;
    void OnDestroy() override;

    bool isRewardedShown = false;

private:
    struct Inbox {
        std::mutex lock;
        std::shared_ptr<FullScreenAd> rewardedAd;  // under lock
        std::optional<AdError> errorArgs;          // under lock
        std::atomic<bool> opened{false};
        std::atomic<bool> earned{false};
        std::atomic<bool> failedToShow{false};
        std::atomic<bool> closed{false};
        std::atomic<bool> loadSucceeded{false};
        std::atomic<bool> loadFailed{false};
    };

    void AttachShowReactions(AdAttachment& attachment);
    std::shared_ptr<FullScreenAd> HeldAd() const;
    std::optional<AdError> LastError() const;

    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    bool waitForAReadyBannerFromPool_ = false;
    bool rewardedOutOfThePool_ = false;
    bool autoHandleInteractableStatus_ = true;
    AdAttachment ownAd_;                    // the ad loaded for this handler alone
    std::vector<AdAttachment> showing_;     // pooled ads shown by this handler
    engine::Subscription poolClosed_;
    engine::Subscription poolLoaded_;
};
