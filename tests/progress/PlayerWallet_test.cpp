// The wallet on its own: spending, refusing, saturating, and the events a
// coin or hint label would hear.
#include "progress/PlayerWallet.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct WalletState {
    std::int32_t coins, hints, freezes;
    // Compares all three amounts, so a call that touches a stock it should leave alone fails the
    // case too.
    bool operator==(const WalletState&) const = default;
};

void PrintTo(const WalletState& s, std::ostream* out) {
    *out << "{coins " << s.coins << ", hints " << s.hints << ", freezes " << s.freezes << "}";
}

struct WalletCase {
    const char* name;
    WalletState start;
    std::function<bool(PlayerWallet&)> act;  // what the call answered; true for calls that answer nothing
    bool answer;
    WalletState end;
    // The exact events in their order, written as label=value with the new amount and not the
    // difference. An empty list means the call must stay silent.
    std::vector<std::string> events;
};

void PrintTo(const WalletCase& c, std::ostream* out) { *out << c.name; }

class WalletOperation : public ::testing::TestWithParam<WalletCase> {};

TEST_P(WalletOperation, ChangesOnlyWhatItShouldAndTellsOfIt) {
    const WalletCase& c = GetParam();
    PlayerWallet wallet;
    // The start amounts are set before anyone listens, so their own events stay out of the list.
    // The setters take any number, even the debt of -5 that one case needs.
    wallet.SetCoins(c.start.coins);
    wallet.SetNumberOfHints(c.start.hints);
    wallet.SetNumberOfFreezeHints(c.start.freezes);

    std::vector<std::string> events;
    // Declared after the events, so it is destroyed first and no handler can outlive the list it
    // writes to.
    engine::Subscriptions subscriptions;
    // Makes one handler per label. The list is captured by reference and shared by all three,
    // while the label pointer is copied because the parameter is gone once this call returns.
    const auto log = [&events](const char* what) {
        return [&events, what](std::int32_t v) { events.push_back(std::string(what) + "=" + std::to_string(v)); };
    };
    subscriptions.Add(wallet.OnCoinValueChanged, log("coins"));
    subscriptions.Add(wallet.OnHintAvailableValueChanged, log("hints"));
    subscriptions.Add(wallet.OnHintFreezeAvailableValueChanged, log("freezes"));

    EXPECT_EQ(c.act(wallet), c.answer);
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ((WalletState{wallet.Coins(), wallet.NumberOfHints(), wallet.NumberOfFreezeHints()}), c.end);
    EXPECT_EQ(events, c.events);
}

// Wraps a call that returns nothing so that it fits act, with true as its fixed answer. The call
// is captured by value because the wrapper is stored in the case.
const auto Done = [](auto f) {
    return [f](PlayerWallet& w) {
        f(w);
        return true;
    };
};

// A free hint or freeze goes before coins: with 120 coins and 2 hints, using one leaves 120 and 1.
// A refusal changes nothing and tells nothing. Sums stop at the maximum, as kMax - 2 plus 5 gives
// kMax, and still raise an event even when the amount was already there. Adding 0 raises one as
// well, while a negative amount is ignored in silence. Spending 0 from a debt of -5 is refused.
INSTANTIATE_TEST_SUITE_P(
    PlayerWallet, WalletOperation,
    ::testing::Values(
        WalletCase{"SpendLeavesTheRest", {120, 0, 0}, [](PlayerWallet& w) { return w.TrySpendCoins(50); }, true,
                   {70, 0, 0}, {"coins=70"}},
        WalletCase{"SpendAllOfIt", {50, 0, 0}, [](PlayerWallet& w) { return w.TrySpendCoins(50); }, true, {0, 0, 0},
                   {"coins=0"}},
        WalletCase{"SpendOneTooMany", {49, 0, 0}, [](PlayerWallet& w) { return w.TrySpendCoins(50); }, false,
                   {49, 0, 0}, {}},
        WalletCase{"SpendNegative", {49, 0, 0}, [](PlayerWallet& w) { return w.TrySpendCoins(-10); }, false,
                   {49, 0, 0}, {}},
        WalletCase{"SpendFromADebt", {-5, 0, 0}, [](PlayerWallet& w) { return w.TrySpendCoins(0); }, false,
                   {-5, 0, 0}, {}},
        WalletCase{"HintFromTheFreeStockFirst", {120, 2, 1}, [](PlayerWallet& w) { return w.TryUseHint(50); }, true,
                   {120, 1, 1}, {"hints=1"}},
        WalletCase{"HintFromCoins", {120, 0, 1}, [](PlayerWallet& w) { return w.TryUseHint(50); }, true, {70, 0, 1},
                   {"coins=70"}},
        WalletCase{"HintRefused", {49, 0, 3}, [](PlayerWallet& w) { return w.TryUseHint(50); }, false, {49, 0, 3},
                   {}},
        WalletCase{"FreezeFromTheFreeStockFirst", {120, 1, 1}, [](PlayerWallet& w) { return w.TryUseFreeze(100); },
                   true, {120, 1, 0}, {"freezes=0"}},
        WalletCase{"FreezeFromCoins", {120, 4, 0}, [](PlayerWallet& w) { return w.TryUseFreeze(100); }, true,
                   {20, 4, 0}, {"coins=20"}},
        WalletCase{"FreezeRefused", {99, 4, 0}, [](PlayerWallet& w) { return w.TryUseFreeze(100); }, false,
                   {99, 4, 0}, {}},
        WalletCase{"AddCoins", {10, 0, 0}, Done([](PlayerWallet& w) { w.AddCoins(25); }), true, {35, 0, 0},
                   {"coins=35"}},
        WalletCase{"AddCoinsSaturates", {kMax - 1, 0, 0}, Done([](PlayerWallet& w) { w.AddCoins(kMax); }), true,
                   {kMax, 0, 0}, {"coins=2147483647"}},
        WalletCase{"AddHintsSaturates", {0, kMax, 0}, Done([](PlayerWallet& w) { w.AddHints(3); }), true,
                   {0, kMax, 0}, {"hints=2147483647"}},
        WalletCase{"AddFreezesSaturates", {0, 0, kMax - 2}, Done([](PlayerWallet& w) { w.AddFreezeHints(5); }), true,
                   {0, 0, kMax}, {"freezes=2147483647"}},
        WalletCase{"NegativeCoinsIgnored", {10, 1, 1}, Done([](PlayerWallet& w) { w.AddCoins(-1); }), true,
                   {10, 1, 1}, {}},
        WalletCase{"NegativeHintsIgnored", {10, 1, 1}, Done([](PlayerWallet& w) { w.AddHints(-1); }), true,
                   {10, 1, 1}, {}},
        WalletCase{"NegativeFreezesIgnored", {10, 1, 1}, Done([](PlayerWallet& w) { w.AddFreezeHints(-1); }), true,
                   {10, 1, 1}, {}},
        WalletCase{"AddingNothingStillTells", {10, 1, 1}, Done([](PlayerWallet& w) { w.AddHints(0); }), true,
                   {10, 1, 1}, {"hints=1"}}));

TEST(PlayerWallet, AffordsAHintOrFreezeWithAFreeOneOrItsPrice) {
    // The free count is given to both stocks, so one row tests hints and freezes alike. A price of
    // 0 can be paid with no coins, while a negative price is refused even with 500.
    const struct {
        std::int32_t coins, free, price;
        bool affordable;
    } cases[] = {
        {0, 1, 50, true}, {50, 0, 50, true}, {49, 0, 50, false}, {0, 0, 0, true}, {500, 0, -1, false},
    };
    for (const auto& c : cases) {
        PlayerWallet wallet;
        wallet.SetCoins(c.coins);
        wallet.SetNumberOfHints(c.free);
        wallet.SetNumberOfFreezeHints(c.free);
        EXPECT_EQ(wallet.CanAffordHint(c.price), c.affordable) << c.coins << " coins, " << c.free << " free";
        EXPECT_EQ(wallet.CanAffordFreeze(c.price), c.affordable) << c.coins << " coins, " << c.free << " free";
        // Comes last because it uses up the free hint or the coins, and the two questions before
        // it need the amounts the row started with.
        EXPECT_EQ(wallet.TryUseHint(c.price), c.affordable) << "what it affords, it can use";
    }
}

}  // namespace
