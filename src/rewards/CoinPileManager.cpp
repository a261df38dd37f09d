/*
 * Takes a reward pile from hidden, through shown, to collected. CollectCoins hooks the payment
 * onto the flight's BeforeTransferCompleted and then calls SpawnCoins, which starts the sparkle,
 * the fade and the flight; Update carries the fade on. Paying at that event puts the coins in the
 * wallet before listeners of CoinTransferAnimationCompleted read it.
 */
#include "rewards/CoinPileManager.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"

CoinPileCoinsAnimation* CoinPileManager::Coins() const {
    return gameObject().GetComponentInChildren<CoinPileCoinsAnimation>(true);
}

engine::Image* CoinPileManager::PileImage() const { return gameObject().GetComponent<engine::Image>(); }

void CoinPileManager::Start() {
    if (!_particleSystem) _particleSystem = gameObject().GetComponentInChildren<engine::ParticleBurst>(true);
    // Shown already by a popup that did not wait for the first frame.
    if (shown_) return;
    if (engine::GameObject* label = _numbersOfCoinsGainedLabel.Get()) label->SetActive(false);
    gameObject().SetActive(false);
}

void CoinPileManager::Show() {
    // Set before the object is activated, so a Start that runs afterwards sees it and does not
    // hide the pile again.
    shown_ = true;
    gameObject().SetActive(true);
    if (engine::GameObject* label = _numbersOfCoinsGainedLabel.Get()) label->SetActive(true);
    if (!_particleSystem) _particleSystem = gameObject().GetComponentInChildren<engine::ParticleBurst>(true);
    if (engine::ParticleBurst* sparkle = _particleSystem.Get()) sparkle->Play();
}

bool CoinPileManager::SpawnCoins() {
    CoinPileCoinsAnimation* coins = Coins();
    if (!coins) {
        engine::Log::Error("CoinPileManager: no CoinPileCoinsAnimation under the pile; nothing to collect");
        return false;
    }
    // The flight makes this check too, but testing here lets a refused call return before it
    // restarts the sparkle or the fade.
    if (coins->InTransfer()) {
        engine::Log::Warning("CoinPileManager: the coins are already flying");
        return false;
    }
    shown_ = true;
    gameObject().SetActive(true);
    if (!_particleSystem) _particleSystem = gameObject().GetComponentInChildren<engine::ParticleBurst>(true);
    if (engine::ParticleBurst* sparkle = _particleSystem.Get()) {
        sparkle->SetBurst(kBurstParticles);
        sparkle->Play();
    }
    if (engine::GameObject* label = _numbersOfCoinsGainedLabel.Get()) label->SetActive(false);
    fading_ = true;
    fadeElapsed_ = 0;
    return coins->SpawnCoins();
}

bool CoinPileManager::CollectCoins(std::int32_t amount, std::function<void()> afterCredit) {
    if (collected_) {
        engine::Log::Warning("CoinPileManager: this pile was collected already; nothing more is paid");
        return false;
    }
    // Zero passes: the coins fly and 0 is added.
    if (amount < 0) {
        engine::Log::Error("CoinPileManager: a negative reward (" + std::to_string(amount) + ") is not paid");
        return false;
    }
    CoinPileCoinsAnimation* coins = Coins();
    if (!coins || coins->InTransfer()) {
        engine::Log::Error("CoinPileManager: no idle coin flight under the pile; nothing is paid");
        return false;
    }
    collected_ = true;
    // The handler captures this, so its subscription is kept in a member: destroying the pile
    // drops it, and no credit follows. It is in place before the flight starts.
    credit_ = coins->Listen(coins->BeforeTransferCompleted, [this, amount, afterCredit] {
        credit_.Reset();
        GameData& data = GameData::Shared();
        data.Wallet().AddCoins(amount);
        // On disk at once: a crash or a scene change must not take the coins back.
        GameDataUtility::SaveGameDataInBackground(data);
        if (afterCredit) afterCredit();
    });
    // A refused start undoes both steps above, so the pile can be collected later and no payment
    // stays hooked to a flight that this call did not start.
    if (!SpawnCoins()) {
        credit_.Reset();
        collected_ = false;
        return false;
    }
    return true;
}

void CoinPileManager::Update() {
    if (!fading_) return;
    fadeElapsed_ += engine::Time::deltaTime();
    // Alpha falls in a straight line: 0.15 s of 0.3 s gives 0.5. The min keeps a long frame from
    // going below 0, and the last frame writes exactly 0 before the fade is switched off.
    if (engine::Image* image = PileImage())
        image->SetColor(image->color().WithAlpha(1.0f - std::min(1.0f, fadeElapsed_ / kFadeSeconds)));
    if (fadeElapsed_ >= kFadeSeconds) {
        fading_ = false;
        if (engine::ParticleBurst* sparkle = _particleSystem.Get()) sparkle->Stop();
    }
}
