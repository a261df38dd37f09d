/*
 * Drives a GameData record both directly, through its wallet, wheel and other parts, and through
 * the static EventManager calls, then compares balances with the exact sequence of change events.
 * An EventLog is attached once the starting balances are set, so it holds only what the action
 * under test raised. Two parameterised tables cover purchases and balance changes; the other tests
 * cover JSON values, level order, language, the wheel's daily refill and the shared record. Hub
 * calls reach a record only while it is enabled, whereas direct calls work without that.
 */
#include "progress/GameData.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/storage/Preferences.h"
#include "events/EventManager.h"
#include "locale/CurrentLanguage.h"
#include "progress/LevelCompleteStarsProgressionData.h"
#include "wheel/TimeManagement.h"

namespace {

using PelmorGames::TimeManagement;

// Every change event of a record, in the order raised.
class EventLog {
public:
    // The handlers capture this, so the log must stay at the address where it was built. Tests
    // declare it after the record, which means it is destroyed first.
    explicit EventLog(GameData& data) {
        subscriptions_.Add(data.Wallet().OnCoinValueChanged, [this](std::int32_t v) { Add("coins", v); });
        subscriptions_.Add(data.Wallet().OnHintAvailableValueChanged, [this](std::int32_t v) { Add("hints", v); });
        subscriptions_.Add(data.Wallet().OnHintFreezeAvailableValueChanged, [this](std::int32_t v) { Add("freezes", v); });
        subscriptions_.Add(data.Wheel().OnWheelAvailableValueChanged, [this](std::int32_t v) { Add("wheel", v); });
    }
    // Compared as a whole vector, so a surplus event or a wrong order fails a test just as a
    // missing event does.
    std::vector<std::string> lines;

private:
    void Add(const char* what, std::int32_t value) { lines.push_back(std::string(what) + "=" + std::to_string(value)); }
    // Members are destroyed in reverse order, so the subscriptions go before the lines their
    // handlers append to.
    engine::Subscriptions subscriptions_;
};

// Rows are filled by position, so swapping two integer fields here would compile and silently
// change every row's meaning. An empty expectedEvents also marks the purchase as one that must be
// refused.
struct Purchase {
    const char* name;
    bool freeze;  // else a letter hint
    // Free items of the kind that freeze selects; they are used up before any coins are.
    std::int32_t freeHeld, coins;
    std::int32_t expectedFreeHeld, expectedCoins;
    std::vector<std::string> expectedEvents;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Purchase. Failures then show the row's name instead of its raw bytes.
void PrintTo(const Purchase& p, std::ostream* out) { *out << p.name; }

class GameDataPurchase : public ::testing::TestWithParam<Purchase> {};

// The events are raised through the hub, as the hint button and the freeze button do.
TEST_P(GameDataPurchase, PaysWithAFreeOneElseWithCoinsElseRefuses) {
    const Purchase& p = GetParam();
    GameData data;
    data.Enable();
    data.Wallet().SetCoins(p.coins);
    if (p.freeze) data.Wallet().SetNumberOfFreezeHints(p.freeHeld);
    else data.Wallet().SetNumberOfHints(p.freeHeld);
    // Asked before the purchase, because paying changes the answer: with 50 coins a hint is
    // affordable, and afterwards 0 coins are left.
    EXPECT_EQ(p.freeze ? data.CanAffordFreeze() : data.CanAffordHint(), !p.expectedEvents.empty());

    // Attached after the setters above, which raise events of their own and would otherwise appear
    // in the log.
    EventLog log(data);
    if (p.freeze) EventManager::CallUsedDidUseFreezeButton();
    else EventManager::CallUserDidRequestFindUndiscoverLetter();

    EXPECT_EQ(p.freeze ? data.Wallet().NumberOfFreezeHints() : data.Wallet().NumberOfHints(), p.expectedFreeHeld);
    EXPECT_EQ(data.Wallet().Coins(), p.expectedCoins);
    EXPECT_EQ(log.lines, p.expectedEvents);
}

// A hint costs 50 and a freeze 100, so 120 coins become 70 or 20. The rows with 50, 49 and 99
// coins sit on the boundary: the exact price is enough, one coin less is refused and leaves the
// balance alone. A free item is taken even when the coins would suffice, and then only its own
// event is raised.
INSTANTIATE_TEST_SUITE_P(
    GameData, GameDataPurchase,
    ::testing::Values(Purchase{"HintFromCoins", false, 0, 120, 0, 70, {"coins=70"}},
                      Purchase{"HintFromFreeStock", false, 2, 120, 1, 120, {"hints=1"}},
                      Purchase{"HintWithExactlyItsPrice", false, 0, 50, 0, 0, {"coins=0"}},
                      Purchase{"HintRefusedWithoutEnoughCoins", false, 0, 49, 0, 49, {}},
                      Purchase{"FreezeFromCoins", true, 0, 120, 0, 20, {"coins=20"}},
                      Purchase{"FreezeFromFreeStock", true, 1, 120, 0, 120, {"freezes=0"}},
                      Purchase{"FreezeRefusedWithoutEnoughCoins", true, 0, 99, 0, 99, {}}));

// The change runs on a fresh record and may hold expectations of its own, such as the result of
// TrySpendCoins.
struct BalanceChange {
    const char* name;
    std::function<void(GameData&)> change;
    std::vector<std::string> expectedEvents;
};

void PrintTo(const BalanceChange& c, std::ostream* out) { *out << c.name; }

class GameDataBalanceChange : public ::testing::TestWithParam<BalanceChange> {};

TEST_P(GameDataBalanceChange, RaisesItsChangeEventWithTheNewValue) {
    GameData data;  // 200 coins, no free hints or freezes, 6 spins
    EventLog log(data);
    GetParam().change(data);
    EXPECT_EQ(log.lines, GetParam().expectedEvents);
}

// Setting the current value raises an event, but reading the same coin balance from JSON does not.
// In the overflow row 2147483600 + 1000 would pass the 32-bit maximum by 953, so the balance stops
// at 2147483647 instead of wrapping to a negative number. Refused or ignored amounts raise
// nothing.
INSTANTIATE_TEST_SUITE_P(
    GameData, GameDataBalanceChange,
    ::testing::Values(
        BalanceChange{"SetCoins", [](GameData& d) { d.Wallet().SetCoins(5); }, {"coins=5"}},
        BalanceChange{"SetToTheSameValueStillRaises", [](GameData& d) { d.Wallet().SetCoins(200); }, {"coins=200"}},
        BalanceChange{"AddCoins", [](GameData& d) { d.Wallet().AddCoins(25); }, {"coins=225"}},
        BalanceChange{"AddCoinsStopsAtTheLargestBalance",
                      [](GameData& d) { d.Wallet().SetCoins(2147483600); d.Wallet().AddCoins(1000); },
                      {"coins=2147483600", "coins=2147483647"}},
        BalanceChange{"NegativeAmountIsIgnored", [](GameData& d) { d.Wallet().AddCoins(-5); }, {}},
        BalanceChange{"TrySpendCoins", [](GameData& d) { EXPECT_TRUE(d.Wallet().TrySpendCoins(50)); }, {"coins=150"}},
        BalanceChange{"TrySpendCoinsRefused", [](GameData& d) { EXPECT_FALSE(d.Wallet().TrySpendCoins(201)); }, {}},
        BalanceChange{"NegativePriceRefused", [](GameData& d) { EXPECT_FALSE(d.Wallet().TrySpendCoins(-1)); }, {}},
        BalanceChange{"AddHints", [](GameData& d) { d.Wallet().AddHints(2); }, {"hints=2"}},
        BalanceChange{"AddFreezeHints", [](GameData& d) { d.Wallet().AddFreezeHints(3); }, {"freezes=3"}},
        BalanceChange{"SetWheel", [](GameData& d) { d.Wheel().SetWheelNumberOfIterationLeft(4); }, {"wheel=4"}},
        BalanceChange{"HiddenWordsReward",
                      [](GameData& d) {
                          // Starting from one hint shows that the reward is added to the stock,
                          // not written over it: 1 + 3 = 4.
                          d.Wallet().SetNumberOfHints(1);
                          d.Rewards().SetHiddenWordsFound({"OWL", "OWL"});
                          d.UserDidColletectHiddenWordsReward();
                          EXPECT_TRUE(d.Rewards().HiddenWordsFound().empty());
                      },
                      {"hints=1", "hints=4"}},
        BalanceChange{"ReadingADifferentCoinBalance",
                      [](GameData& d) { d.ReadJsonText(R"({"_coins":75,"<HintPrice>k__BackingField":10})", "test"); },
                      {"coins=75"}},
        BalanceChange{"ReadingTheSameCoinBalance", [](GameData& d) { d.ReadJsonText(R"({"_coins":200})", "test"); },
                      {}}));

// The handlers charge and pay what the record's economy says, not the defaults.
TEST(GameData, HandlersUseThePricesAndRewardsReadFromTheRecord) {
    GameData data;
    data.Enable();
    // Read after Enable, which shows that the handlers look the prices up when they run. An ASSERT
    // is used because every later expectation depends on these values.
    ASSERT_EQ(data.ReadJsonText(R"({"_coins":100,"<HintPrice>k__BackingField":30,"<FreezeHintPrice>k__BackingField":70,)"
                                R"("<NumberOfHintInsideTheHiddenWordReward>k__BackingField":5})",
                                "test"),
              GameData::ReadResult::Read);
    // Attached after the read, so the change from 200 to 100 coins is not in the log.
    EventLog log(data);
    EventManager::CallUserDidRequestFindUndiscoverLetter();
    EventManager::CallUsedDidUseFreezeButton();
    EventManager::CallUsedDidUseFreezeButton();  // 0 coins left: refused
    EventManager::CallUserDidColletectHiddenWordsReward();
    // The hint costs 30 (100 to 70) and the first freeze 70 (70 to 0). The reward then adds 5 to
    // an empty stock, although no hidden word was collected.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"coins=70", "coins=0", "hints=5"}));
    EXPECT_FALSE(data.CanAffordFreeze());
    // Affordable through the five free hints, since no coins are left.
    EXPECT_TRUE(data.CanAffordHint());
}

TEST(GameData, CollectsHiddenWordsWhileEnabledOnly) {
    GameData data;
    data.Enable();
    // The word is kept in upper case and repeats are not merged, so this find and the next give
    // two equal entries.
    EventManager::CallUserDidFoundAHiddenWord(LevelWord({}, "owl", WordStatus::Hidden));
    EventManager::CallUserDidFoundAHiddenWord(LevelWord({}, "OWL", WordStatus::Hidden));
    data.Disable();
    EventManager::CallUserDidFoundAHiddenWord(LevelWord({}, "BAT", WordStatus::Hidden));
    EXPECT_EQ(data.Rewards().HiddenWordsFound(), (std::vector<std::string>{"OWL", "OWL"}));
}

// The next name follows the order of the given list, so Level_10 comes after Level_2. A current
// name that is not in the list leads to the first entry, just as finishing the last level does.
TEST(GameData, CompletingALevelMovesToTheNextNameAndWrapsAfterTheLast) {
    GameData data;
    data.Classic().SetGameLevelsNames({"Level_1", "Level_2", "Level_10"});
    const struct {
        std::string current, next;
    } steps[] = {{"Level_1", "Level_2"}, {"Level_2", "Level_10"}, {"Level_10", "Level_1"}, {"Gone", "Level_1"}, {"", "Level_1"}};
    // Read as a baseline, so the test checks the increment without fixing the starting count.
    std::int32_t completed = data.Classic().LevelsCompleted();
    for (const auto& step : steps) {
        data.Classic().SetCurrentLevelName(step.current);
        data.Classic().UserCompletedLevel();
        EXPECT_EQ(data.Classic().currentLevelName(), step.next) << "after " << step.current;
        EXPECT_EQ(data.Classic().LevelsCompleted(), ++completed);
    }
    data.Classic().SetGameLevelsNames({});
    data.Classic().SetCurrentLevelName("Level_3");
    data.Classic().UserCompletedLevel();
    EXPECT_EQ(data.Classic().currentLevelName(), "Level_3") << "no list, nowhere to go";
}

// The language is process-wide and is switched under one record, so the word must be looked up on
// each call. English stays selected when the test ends.
TEST(GameData, TutorialWordFollowsTheLanguage) {
    GameData data;
    CurrentLanguage::Set(LangCode::IT);
    EXPECT_EQ(data.TutorialFirstWordToFind(), "MELA");
    CurrentLanguage::Set(LangCode::EN);
    EXPECT_EQ(data.TutorialFirstWordToFind(), "PEAR");
}

// The clock and the preferences are shared by the whole process, so each test starts from a known
// day and cleans up after itself.
class WheelRefill : public ::testing::Test {
protected:
    void SetUp() override {
        // Pinned before the day is saved; otherwise the saved day would be the real one and the
        // first read could already refill.
        engine::Clock::Pin(engine::Clock::FromUtc({2025, 2, 10, 9, 0, 0}));
        TimeManagement::SaveCurrentDay(false);
    }
    void TearDown() override {
        engine::Preferences::Shared().DeleteKey(TimeManagement::K_DAY);
        engine::Preferences::Shared().DeleteKey(TimeManagement::K_DAY_YEAR);
        engine::Clock::Unpin();
    }
};

TEST_F(WheelRefill, RefillsOnceOnTheFirstReadOfALaterDay) {
    GameData data;
    // Set to 2, away from the full 6, so that a refill is visible.
    data.Wheel().SetWheelNumberOfIterationLeft(2);
    EventLog log(data);
    EXPECT_EQ(data.Wheel().WheelNumberOfIterationLeft(), 2) << "same day as the saved one";

    engine::Clock::Advance(86400);
    EXPECT_EQ(data.Wheel().WheelNumberOfIterationLeft(), 6);
    // The inner read must not refill again, or the spin just used would come back.
    data.Wheel().SetWheelNumberOfIterationLeft(data.Wheel().WheelNumberOfIterationLeft() - 1);
    EXPECT_EQ(data.Wheel().WheelNumberOfIterationLeft(), 5) << "the day is not saved yet, but it was refilled already";

    engine::Clock::Advance(86400);
    EXPECT_EQ(data.Wheel().WheelNumberOfIterationLeft(), 6);
    // Reading the count is what refills it, so two of these events come from the getter and only
    // the middle one from the setter.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"wheel=6", "wheel=5", "wheel=6"}));
}

TEST(GameData, SharedRecordIsEnabledAndHoldsTheSharedProgression) {
    GameData& shared = GameData::Shared();
    EXPECT_EQ(&shared, &GameData::Shared());
    EXPECT_TRUE(shared.IsEnabled());
    EXPECT_EQ(shared.Rewards().levelCompleteStarsProgressionData(), &LevelCompleteStarsProgressionData::Shared());
    EXPECT_EQ(shared.Economy().HintPrice, 50) << "from the shipped asset";
}

}  // namespace
