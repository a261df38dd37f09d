#pragma once
// "PopupNoMoney": shown when a hint or a freeze can be paid neither with a
// free one nor with coins. It offers coins for a rewarded ad
// (PopuoNoMoneyRewardedButton) and a close button.
#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
}
class PopuoNoMoneyRewardedButton;

class PopupNoMoney final : public Popup {
public:
    engine::Ref<PopuoNoMoneyRewardedButton> rewardedButton;
    engine::Ref<engine::Button> buttonClose;

    void OnCloseTapped();

protected:
    void Awake() override;
};
