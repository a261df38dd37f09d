/*
 * Counts a popup's coin label up while the coins fly, then puts the wallet's real total in its
 * place. Awake finds the label and the flight, Listen subscribes to two of the flight's events,
 * and Start prints the opening total. The running count is held nowhere but in the label's own
 * text, so other code that rewrites the text mid-flight changes the count.
 */
#include "rewards/CoinLabelAnimationManager.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "engine/ui/Label.h"
#include "progress/GameData.h"

void CoinLabelAnimationManager::Awake() {
    _gamedata = &GameData::Shared();
    if (!_coinLabel) _coinLabel = gameObject().GetComponentInChildren<engine::Label>(true);
    if (!_coinPileCoinsAnimationmanager)
        _coinPileCoinsAnimationmanager = engine::FindInScene<CoinPileCoinsAnimation>(gameObject());
}

void CoinLabelAnimationManager::OnEnable() { Listen(); }

void CoinLabelAnimationManager::Listen() {
    // OnEnable and Start both come here. single_ is set together with completed_, so it answers
    // for both and a repeated call does nothing.
    if (single_.Active()) return;
    // A label made before its flight (added by hand to a live scene) finds it when it starts.
    if (!_coinPileCoinsAnimationmanager)
        _coinPileCoinsAnimationmanager = engine::FindInScene<CoinPileCoinsAnimation>(gameObject());
    if (CoinPileCoinsAnimation* coins = _coinPileCoinsAnimationmanager.Get()) {
        single_ = coins->Listen(coins->SingleCoinAnimationCompleted, [this] { OnSingleCoinAnimationCompleted(); });
        completed_ =
            coins->Listen(coins->CoinTransferAnimationCompleted, [this] { OnCoinTransferAnimationCompleted(); });
    }
}

void CoinLabelAnimationManager::OnDisable() {
    single_.Reset();
    completed_.Reset();
}

void CoinLabelAnimationManager::Start() {
    Listen();
    if (!single_.Active())
        engine::Log::Warning("CoinLabelAnimationManager: no coin flight in the scene; the label only shows the coins");
    ShowCoins();
}

void CoinLabelAnimationManager::ShowCoins() {
    if (engine::Label* label = Label(); label && _gamedata) label->SetText(std::to_string(_gamedata->Wallet().Coins()));
}

void CoinLabelAnimationManager::OnSingleCoinAnimationCompleted() {
    engine::Label* label = Label();
    if (!label) return;
    const std::string& text = label->text();
    std::int64_t shown = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, shown);
    // Parsing stops at the first character that is not a digit, so "12a" parses as 12 but leaves
    // next short of end and is refused.
    if (error != std::errc() || next != end || text.empty()) {
        engine::Log::Warning("CoinLabelAnimationManager: \"" + text + "\" is not a decimal integer (" +
                             (error == std::errc::result_out_of_range ? "out of range" : "input string was not in a correct format") +
                             ")");
        return;
    }
    // From 100, twenty landings count to 120 whatever the reward is; ShowCoins corrects that at
    // the end, to 125 for a reward of 25.
    label->SetText(std::to_string(shown + 1));
}

void CoinLabelAnimationManager::OnCoinTransferAnimationCompleted() {
    ShowCoins();
    OnTransferCompleted();
}
