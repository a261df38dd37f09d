#pragma once
// What the player holds: coins, free letter hints and free countdown freezes.
//
// Every change of a balance raises its event with the new value, even when
// the value stays the same, so labels only ever listen. Amounts added are
// never negative (logged and ignored) and sums stop at the largest balance;
// a spend that the balance does not cover is refused and changes nothing.
#include <cstdint>

#include "engine/events/Event.h"

class PlayerWallet {
public:
    PlayerWallet() = default;
    // Listeners hold on to the events: the wallet stays where it was made.
    PlayerWallet(const PlayerWallet&) = delete;
    PlayerWallet& operator=(const PlayerWallet&) = delete;

    engine::Event<std::int32_t> OnCoinValueChanged;
    engine::Event<std::int32_t> OnHintAvailableValueChanged;
    engine::Event<std::int32_t> OnHintFreezeAvailableValueChanged;

    std::int32_t Coins() const { return _coins; }
    void SetCoins(std::int32_t value);
    std::int32_t NumberOfHints() const { return _numberOfHintsAvailable; }
    void SetNumberOfHints(std::int32_t value);
    std::int32_t NumberOfFreezeHints() const { return _numberOfFreezeHintsAvailable; }
    void SetNumberOfFreezeHints(std::int32_t value);

    bool CanAfford(std::int32_t price) const;  // a negative price never
    bool CanAffordHint(std::int32_t price) const { return _numberOfHintsAvailable > 0 || CanAfford(price); }
    bool CanAffordFreeze(std::int32_t price) const { return _numberOfFreezeHintsAvailable > 0 || CanAfford(price); }

    void AddCoins(std::int32_t amount);
    void AddHints(std::int32_t amount);
    void AddFreezeHints(std::int32_t amount);
    // Takes `price` coins when there are enough; false (nothing changes) otherwise.
    bool TrySpendCoins(std::int32_t price);
    // A free one when one is held, else `price` coins; false (nothing
    // changes) with neither.
    bool TryUseHint(std::int32_t price);
    bool TryUseFreeze(std::int32_t price);

private:
    std::int32_t _coins = 200;
    std::int32_t _numberOfHintsAvailable = 0;
    std::int32_t _numberOfFreezeHintsAvailable = 0;
};
