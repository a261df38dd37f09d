#pragma once
// The pile of coins a reward popup shows before they are collected.
//
// When it starts it hides its amount label and itself (the popup shows it
// with Show(), which also lights its sparkle). SpawnCoins() is the collect
// step: one burst of 50 sparkles, the pile's picture fades out in 0.3 s and
// its child CoinPileCoinsAnimation sends the twenty coins to the counter.
//
// CollectCoins(amount) is the whole reward in one call: the coins fly, and
// just before the transfer is reported complete the amount is added to the
// player's coins and the record is saved, once however often it is called.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rewards/CoinPileCoinsAnimation.h"

namespace engine {
class GameObject;
class Image;
class ParticleBurst;
}  // namespace engine

class CoinPileManager final : public engine::Component {
public:
    static constexpr int kBurstParticles = 50;
    static constexpr float kFadeSeconds = 0.3f;

    engine::Ref<engine::GameObject> _numbersOfCoinsGainedLabel;
    engine::Ref<engine::ParticleBurst> _particleSystem;  // found among the children when not set

    void Show();
    // The collect step; false (logged) when the coins are already flying.
    bool SpawnCoins();
    // Collect, credit `amount` coins and save when the last coin has landed,
    // then `afterCredit`. False (logged, nothing paid) when this pile has
    // already been collected or the amount is negative.
    bool CollectCoins(std::int32_t amount, std::function<void()> afterCredit = {});

    bool Collected() const { return collected_; }
    CoinPileCoinsAnimation* Coins() const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Image* PileImage() const;

    bool shown_ = false;
    bool collected_ = false;
    bool fading_ = false;
    float fadeElapsed_ = 0;
    CoinPileCoinsAnimation::Listener credit_;
};
