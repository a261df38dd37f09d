#pragma once
// "PopupMultiplayerVictory": the reward of a won match. The doubling button
// may first double it by a rewarded ad; the get button collects it: both
// buttons go dead, the coins burst and fly to the counter, the reward (or
// twice it) is credited and saved once, and a second later the popup gives
// way to the offer of the next match. The back key leaves it alone (it is
// not closed before the reward is paid).
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
}
class GameData;
class PopuoVictoryDubleRewardButton;
class PopupVictoryMultiCoinsAnimationManager;

class PopupVictoryManager : public Popup {
public:
    static constexpr float kNextPopupDelaySeconds = 1.0f;
    static constexpr float kNextPopupSeconds = 0.7f;

    engine::Ref<engine::Button> getButton;
    engine::Ref<PopuoVictoryDubleRewardButton> plusCoinsButton;
    engine::Ref<PopupVictoryMultiCoinsAnimationManager> _multiCoinsAnimationManager;
    GameData* _gd = nullptr;

    void OnGetRewardPressed();

    std::int32_t numberOfCoinsToStart() const { return _numberOfCoinsToStart; }
    bool userDidDoubleReward() const { return userDidDoubleReward_; }
    bool collecting() const { return _collecting; }
    bool credited() const { return _credited; }

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnDoubled();
    void AfterCredit();

    std::int32_t _numberOfCoinsToStart = 0;
    bool userDidDoubleReward_ = false;
    bool _collecting = false;
    bool _credited = false;
    engine::Subscriptions subscriptions_;
};
