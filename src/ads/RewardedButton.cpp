/*
 * Ties a UI button to the rewarded-ad cycle of its base class. Start subscribes to taps and calls
 * Setup; from then on the base's hooks switch the button on or off and pass opening, reward and
 * closing to the registered callbacks. A failed show, or a close that leaves no ad held, leads
 * back to Setup for the next one.
 */
#include "ads/RewardedButton.h"

#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"

engine::Button* RewardedButton::ButtonComponent() {
    if (!button_) button_ = gameObject().GetComponent<engine::Button>();
    return button_.Get();
}

RewardedButton& RewardedButton::OnOpenAd(std::function<void()> callback) {
    _onOpenAd = std::move(callback);
    return *this;
}
RewardedButton& RewardedButton::OnGotReward(std::function<void()> callback) {
    _onGotReward = std::move(callback);
    return *this;
}
RewardedButton& RewardedButton::OnAdClosed(std::function<void()> callback) {
    _onAdClosed = std::move(callback);
    return *this;
}

void RewardedButton::Start() {
    SetAutoHandleInteractableStatus(true);
    if (engine::Button* button = ButtonComponent()) click_ = engine::Subscription(button->onClick, [this] { OnButtonTap(); });
    Setup(false);
}

void RewardedButton::OnDestroy() {
    click_.Reset();
    PelmorRewardedHandler::OnDestroy();
    _onOpenAd = nullptr;
    _onGotReward = nullptr;
    _onAdClosed = nullptr;
}

// Does nothing while automatic handling is off, which leaves the button's state to whoever turned
// it off.
void RewardedButton::SetInteractable(bool value) {
    if (!AutoHandleInteractableStatus()) return;
    if (engine::Button* button = ButtonComponent()) button->SetInteractable(value);
}

void RewardedButton::OnButtonTap() {
    // Disabled before the show request, so that a hook reached from ShowReward has the last word
    // on the button's state.
    SetInteractable(false);
    ShowReward();
}

void RewardedButton::OnSuccessToLoadRewardedAd() {
    SetInteractable(true);
    engine::Log::Info("PELMOR_GAMES: REWARDED IS READY TO BE SHOWN");
}

void RewardedButton::OnRewardedAdNotReady() {
    SetInteractable(false);
    engine::Log::Info("PELMOR_GAMES: REWARDED BANNER NOT READY");
}

void RewardedButton::OnHandleUserAdOpened() {
    if (_onOpenAd) _onOpenAd();
    engine::Log::Info("PELMOR_GAMES: USER OPEN AD");
}

void RewardedButton::OnHandleUserEarnedReward() {
    if (_onGotReward) _onGotReward();
    engine::Log::Info("PELMOR_GAMES: GET REWARD");
}

void RewardedButton::OnHandleRewardedAdFailedToShow(const std::optional<AdError>& /*error*/) {
    // A failed show also counts as closed for the callback, so code waiting for the ad to end is
    // released either way.
    if (_onAdClosed) _onAdClosed();
    engine::Log::Info("PELMOR_GAMES: FAILED TO SHOW REWARD, LET's TRY WITH ANOTHER ONE IF AVAILBLE");
    SetInteractable(false);
    Setup(false);
}

void RewardedButton::OnARewardedAdWasClosed() {
    if (_onAdClosed) _onAdClosed();
    engine::Log::Info("PELMOR_GAMES: REWARDED WAS CLOSED");
    // With another ad already held the button keeps its current state and no new search starts.
    if (HoldsAd()) return;
    SetInteractable(false);
    Setup(false);
}
