#pragma once
// The standard watch-an-ad button: disabled while no ad is ready, shows one
// on tap. Subclasses grant their reward in OnHandleUserEarnedReward; plain
// buttons report through the class-wide callbacks, shared by every
// RewardedButton of the process and cleared when any of them is destroyed.
#include <functional>

#include "ads/PelmorRewardedHandler.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Button;
}

class RewardedButton : public PelmorRewardedHandler {
public:
    engine::Button* ButtonComponent();

    RewardedButton& OnOpenAd(std::function<void()> callback);
    RewardedButton& OnGotReward(std::function<void()> callback);
    RewardedButton& OnAdClosed(std::function<void()> callback);

    void OnButtonTap();

protected:
    void Start() override;
    void OnDestroy() override;

    void OnSuccessToLoadRewardedAd() override;
    void OnRewardedAdNotReady() override;
    void OnHandleUserAdOpened() override;
    void OnHandleUserEarnedReward() override;
    void OnHandleRewardedAdFailedToShow(const std::optional<AdError>& error) override;
    void OnARewardedAdWasClosed() override;

private:
    void SetInteractable(bool value);

    engine::Ref<engine::Button> button_;
    engine::Subscription click_;

    static inline std::function<void()> _onOpenAd;
    static inline std::function<void()> _onGotReward;
    static inline std::function<void()> _onAdClosed;
};
