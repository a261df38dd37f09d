#include "rewards/CoinPileCoinsAnimation.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

CoinPileCoinsAnimation::Listener::Listener(CoinPileCoinsAnimation& coins, engine::Event<>& event,
                                           std::function<void()> handler)
    : coins_(&coins), event_(&event), id_(event.Subscribe(std::move(handler))) {}

CoinPileCoinsAnimation::Listener::Listener(Listener&& other) noexcept
    : coins_(std::exchange(other.coins_, {})),
      event_(std::exchange(other.event_, nullptr)),
      id_(std::exchange(other.id_, 0)) {}

CoinPileCoinsAnimation::Listener& CoinPileCoinsAnimation::Listener::operator=(Listener&& other) noexcept {
    if (this != &other) {
        Reset();
        coins_ = std::exchange(other.coins_, {});
        event_ = std::exchange(other.event_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void CoinPileCoinsAnimation::Listener::Reset() {
    // The events live in the component: once it is gone there is nothing to leave.
    if (event_ && coins_.Get()) event_->Unsubscribe(id_);
    event_ = nullptr;
    coins_.Reset();
    id_ = 0;
}

bool CoinPileCoinsAnimation::SpawnCoins() {
    if (inTransfer_) {
        engine::Log::Warning("CoinPileCoinsAnimation: coins are already flying; the second collect is ignored");
        return false;
    }
    inTransfer_ = true;
    if (!endPosition) {
        engine::Log::Error("CoinPileCoinsAnimation: no coin counter to fly to; the coins are skipped");
    } else if (!engine::Prefabs::Has(coinToSpawn)) {
        engine::Log::Error("CoinPileCoinsAnimation: unknown coin template \"" + coinToSpawn + "\"; the coins are skipped");
    } else {
        for (int k = 0; k < kCoins; ++k) LaunchCoin(k);
    }
    // A delayed call, not a routine: the transfer ends (and is paid) even if
    // the pile is hidden meanwhile.
    Invoke("EndTransfer", kTransferSeconds, [this] { EndTransfer(); });
    return true;
}

void CoinPileCoinsAnimation::LaunchCoin(int index) {
    engine::GameObject* coin = engine::Prefabs::Instantiate(coinToSpawn, gameObject());
    if (!coin) return;
    engine::RectTransform& rt = coin->transform();
    // A small scatter at the pile, up to half a coin right and up (canvas
    // units, in the flight's own space), so the stream does not look like one coin.
    const engine::Vec2 size = rt.sizeDelta();
    engine::Random& random = engine::Random::Shared();
    const float r1 = random.Range(0.0f, 0.5f);
    const float r2 = random.Range(0.0f, 0.5f);
    rt.SetAnchoredPosition({r1 * size.x, r2 * size.y});
    const float delay = kDelayPerCoin * static_cast<float>(index);
    // The target's place now: a counter that moves later is not chased.
    const engine::Vec3 end = endPosition->transform().position();
    ++inFlight_;
    engine::Tweens::Rotate(rt, 1.0f, ANIMATION_DURATION).SetDelay(delay);
    const engine::Ref<CoinPileCoinsAnimation> self(this);
    const engine::Ref<engine::GameObject> flying(coin);
    engine::Tweens::Move(rt, end, ANIMATION_DURATION).SetDelay(delay).OnComplete([self, flying] {
        if (CoinPileCoinsAnimation* coins = self.Get()) {
            --coins->inFlight_;
            coins->SingleCoinAnimationCompleted.Raise();
        }
        if (engine::GameObject* object = flying.Get()) engine::Destroy(object);
    });
}

void CoinPileCoinsAnimation::EndTransfer() {
    inTransfer_ = false;
    BeforeTransferCompleted.Raise();
    CoinTransferAnimationCompleted.Raise();
}
