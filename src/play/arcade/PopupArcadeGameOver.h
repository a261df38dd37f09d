#pragma once
// "PopupArcadeGameOver", offered at the first time-out of an arcade run:
// continue after a rewarded ad (the countdown is refilled, the found words
// stay found) or give up (the run ends and the win popup shows its stars).
// Each button acts once, however fast it is tapped.
#include "ads/RewardedButton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
}

// The popup itself: no behaviour of its own.
class PopupArcadeGameOverManager final : public Popup {};

class PopupArcadeGameOverContinueButton final : public RewardedButton {
public:
    // Bound to the button's tap: shows the ad.
    void ContinueButtonPressed() { OnButtonTap(); }
    bool paid() const { return paid_; }

protected:
    void OnHandleUserEarnedReward() override;

private:
    bool paid_ = false;
};

class PopupArcadeGameOverCloseButton final : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    // Bound to the button's tap: the run ends.
    void CloseButtonPressed();

protected:
    void Start() override;

private:
    bool pressed_ = false;
};
