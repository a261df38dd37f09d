#pragma once
// "PopupGetReward": presents a prize (coins, letter hints or freezes) with
// its picture and amount. The collect button plays the reward sound, pops the
// picture up and away and closes the popup as confirmed; it works once.
// Whoever opened the popup pays the prize (and saves) when it hears Confirmed,
// or earlier.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

enum class PrizeKind { Coins, Hints, Freezes };

class GetRewardPopupManager final : public Popup {
public:
    // Our pictures of the prizes (SVG sprites the popup templates register).
    static constexpr const char* kCoinSprite = "Rewards/Coin";
    static constexpr const char* kHintSprite = "Rewards/Hint";
    static constexpr const char* kFreezeSprite = "Rewards/Freeze";
    static constexpr float kPopScale = 1.2f;
    static constexpr float kStepSeconds = 0.5f;

    engine::Ref<engine::GameObject> rewardImage;  // carries an Image
    engine::Ref<engine::Label> rewardAmount;
    engine::Ref<engine::Button> collectButton;

    static const char* SpriteFor(PrizeKind kind);

    void SetReward(const std::string& rewardSprite, std::int32_t amount);
    void SetReward(PrizeKind kind, std::int32_t amount) { SetReward(SpriteFor(kind), amount); }
    // The collect button.
    void GetRewardAnimation();
    bool Collecting() const { return collecting_; }

protected:
    void Awake() override;
    void Start() override;

private:
    bool collecting_ = false;
};
