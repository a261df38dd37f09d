#pragma once
// The coins of a collected reward: twenty copies of `coinToSpawn` (a Prefabs
// template) leave this object one after another, 0.05 s apart, and fly to
// `endPosition` (the coin counter) in ANIMATION_DURATION each; every landing
// raises SingleCoinAnimationCompleted and removes the coin. 1.8 s after the
// start the transfer is over: BeforeTransferCompleted goes first (whoever pays
// the coins credits them there, so every label that then reads the player's
// coins sees the new total), then CoinTransferAnimationCompleted.
//
// There are always twenty coins, whatever the amount. One transfer at a time:
// a second SpawnCoins while coins are in the air is ignored (logged).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class GameObject;
}

class CoinPileCoinsAnimation final : public engine::Component {
public:
    static constexpr int kCoins = 20;
    static constexpr float kDelayPerCoin = 0.05f;
    static constexpr float ANIMATION_DURATION = 0.8f;
    // 20 x 0.05 + 0.8: the last coin lands at 1.75 s, the transfer ends at 1.8 s.
    static constexpr float kTransferSeconds = kCoins * kDelayPerCoin + ANIMATION_DURATION;
    static constexpr const char* kDefaultCoinTemplate = "Rewards/FlyingCoin";

    engine::Event<> SingleCoinAnimationCompleted;
    engine::Event<> BeforeTransferCompleted;
    engine::Event<> CoinTransferAnimationCompleted;

    std::string coinToSpawn = kDefaultCoinTemplate;
    engine::Ref<engine::GameObject> endPosition;

    // Launches the coins; false (logged, nothing flies, nothing is raised)
    // while a transfer runs. Without a target or template the coins are
    // skipped (logged) but the transfer still ends on time, so whoever waits
    // for it still pays.
    bool SpawnCoins();
    bool InTransfer() const { return inTransfer_; }
    int CoinsInFlight() const { return inFlight_; }

    // A handler on one of the events above that is dropped safely whichever
    // of the listener and this component goes first.
    class Listener {
    public:
        Listener() = default;
        Listener(CoinPileCoinsAnimation& coins, engine::Event<>& event, std::function<void()> handler);
        Listener(Listener&& other) noexcept;
        Listener& operator=(Listener&& other) noexcept;
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        ~Listener() { Reset(); }
        void Reset();
        bool Active() const { return event_ != nullptr; }

    private:
        engine::Ref<CoinPileCoinsAnimation> coins_;
        engine::Event<>* event_ = nullptr;
        engine::HandlerId id_ = 0;
    };
    Listener Listen(engine::Event<>& event, std::function<void()> handler) {
        return Listener(*this, event, std::move(handler));
    }

private:
    void LaunchCoin(int index);
    void EndTransfer();

    bool inTransfer_ = false;
    int inFlight_ = 0;
};
