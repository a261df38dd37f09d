/*
 * Changes three balances, each through its own setter, which stores the value before raising the
 * event, so a listener that reads the wallet back sees the new balance. The setters take any value
 * as given; the range checks sit in the add and spend methods.
 */
#include "progress/PlayerWallet.h"

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "progress/SaturatingAdd.h"

namespace {

// Zero passes, so adding 0 still raises the event.
bool IsValidAmount(std::int32_t amount, std::string_view what) {
    if (amount >= 0) return true;
    engine::Log::Error("game data: a negative amount of " + std::string(what) + " (" + std::to_string(amount) +
                       ") is ignored");
    return false;
}

}  // namespace

void PlayerWallet::SetCoins(std::int32_t value) {
    _coins = value;
    OnCoinValueChanged.Raise(_coins);
}

void PlayerWallet::SetNumberOfHints(std::int32_t value) {
    _numberOfHintsAvailable = value;
    OnHintAvailableValueChanged.Raise(_numberOfHintsAvailable);
}

void PlayerWallet::SetNumberOfFreezeHints(std::int32_t value) {
    _numberOfFreezeHintsAvailable = value;
    OnHintFreezeAvailableValueChanged.Raise(_numberOfFreezeHintsAvailable);
}

// Without the test for a negative price, -5 would count as affordable and the subtraction in
// TrySpendCoins would add 5 coins.
bool PlayerWallet::CanAfford(std::int32_t price) const { return price >= 0 && _coins >= price; }

void PlayerWallet::AddCoins(std::int32_t amount) {
    if (IsValidAmount(amount, "coins")) SetCoins(SaturatingAdd(_coins, amount));
}

void PlayerWallet::AddHints(std::int32_t amount) {
    if (IsValidAmount(amount, "hints")) SetNumberOfHints(SaturatingAdd(_numberOfHintsAvailable, amount));
}

void PlayerWallet::AddFreezeHints(std::int32_t amount) {
    if (IsValidAmount(amount, "freezes")) SetNumberOfFreezeHints(SaturatingAdd(_numberOfFreezeHintsAvailable, amount));
}

bool PlayerWallet::TrySpendCoins(std::int32_t price) {
    if (!CanAfford(price)) {
        engine::Log::Warning("game data: " + std::to_string(price) + " coins asked for, " + std::to_string(_coins) +
                             " held; nothing spent");
        return false;
    }
    // The price lies within 0 and the balance here, so the result cannot drop below 0: 200 - 150
    // leaves 50.
    SetCoins(_coins - price);
    return true;
}

bool PlayerWallet::TryUseHint(std::int32_t price) {
    // A free hint goes first, and the price is then not looked at.
    if (_numberOfHintsAvailable > 0) {
        SetNumberOfHints(_numberOfHintsAvailable - 1);
        return true;
    }
    return TrySpendCoins(price);
}

bool PlayerWallet::TryUseFreeze(std::int32_t price) {
    if (_numberOfFreezeHintsAvailable > 0) {
        SetNumberOfFreezeHints(_numberOfFreezeHintsAvailable - 1);
        return true;
    }
    // Reached only with no free freeze left, so one call takes a freeze or coins, not both.
    return TrySpendCoins(price);
}
