// The monthly rewards: thresholds from the month's length, statuses from the
// stars, the bars, guarded assets, and a reward paid once across relaunches.
#include "calendar/MonthlyRewards.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "calendar/CalendarFixture.h"
#include "calendar/MonthlyRewardCollector.h"
#include "calendar/MonthlyRewardRule.h"
#include "engine/storage/FileIO.h"
#include "progress/GameData.h"
#include "support/LogCapture.h"

namespace {

using calendartest::CalendarTest;
using Status = MonthlyReward::Status;

// Only reward 0 gets a threshold here, because SetThresholds keeps that one as authored and fills
// in the other three. The statuses stay at their default, which the tests below rely on being
// Locked.
MonthlyRewards FourRewards(int first) {
    MonthlyRewards rewards;
    rewards.monthlyRewards.resize(4);
    rewards.monthlyRewards[0].NumberOfStarsToUnlock = first;
    return rewards;
}

// In the table the thresholds are the month's days, twice the days less one, and three times the
// days. For 30 days that gives 30, 2 * 30 - 1 = 59 and 90; for 28 days 28, 55 and 84. Reward 0
// must keep its 10 whatever the length.
TEST(MonthlyRewardRuleTest, ThresholdsFollowTheMonthsLength) {
    const struct {
        int days;
        int one, two, three;
    } cases[] = {{30, 30, 59, 90}, {31, 31, 61, 93}, {28, 28, 55, 84}, {29, 29, 57, 87}};
    for (const auto& c : cases) {
        MonthlyRewards rewards = FourRewards(10);
        MonthlyRewardRule::SetThresholds(rewards, c.days);
        EXPECT_EQ(rewards.monthlyRewards[0].NumberOfStarsToUnlock, 10);
        EXPECT_EQ(rewards.monthlyRewards[1].NumberOfStarsToUnlock, c.one);
        EXPECT_EQ(rewards.monthlyRewards[2].NumberOfStarsToUnlock, c.two);
        EXPECT_EQ(rewards.monthlyRewards[3].NumberOfStarsToUnlock, c.three);
    }
}

// The steps run in order on the same rewards, so each one starts from the statuses the last one
// left. At 10 stars reward 0 opens exactly on its threshold, at 59 rewards 1 (30) and 2 (59) are
// open, and the final drop to 0 stars must lock nothing. Reward 3 is set to Collected beforehand
// and has to stay so, although its 90 stars are not reached.
TEST(MonthlyRewardRuleTest, RewardsOpenAtTheirThresholdAndNeverLockAgain) {
    MonthlyRewards rewards = FourRewards(10);
    MonthlyRewardRule::SetThresholds(rewards, 30);
    rewards.monthlyRewards[3].status = Status::Collected;
    const struct {
        int stars;
        Status expected[4];
    } steps[] = {
        {9, {Status::Locked, Status::Locked, Status::Locked, Status::Collected}},
        {10, {Status::Unlocked, Status::Locked, Status::Locked, Status::Collected}},
        {59, {Status::Unlocked, Status::Unlocked, Status::Unlocked, Status::Collected}},
        {0, {Status::Unlocked, Status::Unlocked, Status::Unlocked, Status::Collected}},
    };
    for (const auto& s : steps) {
        MonthlyRewardRule::UpdateStatuses(rewards, s.stars);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(rewards.monthlyRewards[i].status, s.expected[i]) << s.stars << " " << i;
    }
}

// Open rewards get a full bar whatever fill was passed in, here 0.2 and 0.3. The first locked one,
// reward 2, shows the way from the threshold before it to its own: (45 - 30) / (59 - 30) = 15 /
// 29, about 0.52. Reward 3 comes after it and keeps the 0.7 it was given.
TEST(MonthlyRewardRuleTest, TheFirstLockedBarShowsItsWayAndLaterBarsKeepTheirFill) {
    MonthlyRewards rewards = FourRewards(10);
    MonthlyRewardRule::SetThresholds(rewards, 30);
    rewards.monthlyRewards[0].status = Status::Unlocked;
    rewards.monthlyRewards[1].status = Status::Unlocked;
    const std::vector<float> fills = MonthlyRewardRule::BarFills(rewards, 45, {0.2f, 0.3f, 0.4f, 0.7f});
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_FLOAT_EQ(fills[0], 1);
    EXPECT_FLOAT_EQ(fills[1], 1);
    EXPECT_FLOAT_EQ(fills[2], (45.0f - 30) / (59 - 30));
    EXPECT_FLOAT_EQ(fills[3], 0.7f);
}

TEST(MonthlyRewardRuleTest, ASpanOfZeroIsLoggedAndLeavesTheBar) {
    MonthlyRewards rewards = FourRewards(31);  // authored above reward 1 of a 31-day month
    // Reward 1 now needs 31 stars, the same as reward 0, so its span is 31 - 31 = 0 and the fill
    // would be a division by zero. BarFills has to log one error and hand back the 0.5 it was
    // given.
    MonthlyRewardRule::SetThresholds(rewards, 31);
    rewards.monthlyRewards[0].status = Status::Unlocked;
    testsupport::LogCapture log(engine::LogLevel::Error);
    const std::vector<float> fills = MonthlyRewardRule::BarFills(rewards, 31, {0, 0.5f, 0, 0});
    EXPECT_FLOAT_EQ(fills[1], 0.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// Each text is valid JSON, so parse does not throw and it is FromJson that must refuse the wrong
// shape. Empty reward objects are accepted as long as there are four of them.
TEST(MonthlyRewardsAsset, FewerThanFourRewardsOrDamagedOnesAreSkipped) {
    const struct {
        const char* what;
        const char* text;
        bool usable;
    } cases[] = {
        {"four rewards", R"({"monthlyRewards":[{"NumberOfStarsToUnlock":5,"collectable":[{"quantity":5,"id":"coins"}]},{},{},{}]})", true},
        {"three rewards", R"({"monthlyRewards":[{},{},{}]})", false},
        {"no list", R"({"rewards":[]})", false},
        {"a status out of range", R"({"monthlyRewards":[{"status":7},{},{},{}]})", false},
        {"not an object", R"([1,2])", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture log(engine::LogLevel::Error);
        const auto rewards = MonthlyRewards::FromJson(nlohmann::json::parse(c.text), "Test");
        EXPECT_EQ(rewards != nullptr, c.usable);
        // The log and the result must agree: a refused asset logs an error, a usable one logs
        // none.
        EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, !c.usable);
    }
}

// Works on the shared GameData, so the whole record is saved before the wallet is set to known
// amounts (100 coins, no hints) and is read back after each test. Without that, coins paid in one
// test would show up in the next.
class RewardCollectTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        savedRecord_ = GameData::Shared().ToJson();
        GameData::Shared().Wallet().SetCoins(100);
        GameData::Shared().Wallet().SetNumberOfHints(0);
    }
    void TearDown() override {
        GameData::Shared().ReadJsonOver(savedRecord_);
        CalendarTest::TearDown();
    }
    // Loads March 2024 and opens its rewards by the rule, as the gift bar does.
    static Month& LoadMarch(Month& month) {
        month.Init({2024, 3, 15}, 15);
        MonthlyRewardRule::SetThresholds(*month.Rewards, 31);
        // The thresholds have to be set first, since the statuses are decided by comparing the
        // stars with them.
        MonthlyRewardRule::UpdateStatuses(*month.Rewards, month.starsCollected);
        return month;
    }
    nlohmann::ordered_json savedRecord_;
};

TEST_F(RewardCollectTest, AnOpenedRewardIsPaidOnceAndStaysCollectedAfterARelaunch) {
    // The stars are saved before the month is loaded, because LoadMarch takes starsCollected
    // straight after Init. Twelve stars stay below the 31 of reward 1.
    for (int d = 1; d <= 4; ++d) calendartest::SaveStars({2024, 3, d}, 3);  // 12 stars: reward 0
    Month month;
    LoadMarch(month);
    ASSERT_EQ(month.Rewards->monthlyRewards[0].status, Status::Unlocked);
    // The amount is taken from the loaded reward, so the test holds for whatever quantity is
    // authored.
    const int pays = month.Rewards->monthlyRewards[0].collectable[0].quantity;

    EXPECT_TRUE(MonthlyRewardCollector::Collect(month, 0));
    EXPECT_FALSE(MonthlyRewardCollector::Collect(month, 0));
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 100 + pays);
    // Nothing here asks for a save, so the coins found in the file show that Collect wrote them
    // itself.
    const nlohmann::json saved =
        nlohmann::json::parse(engine::ReadTextFile(Data() / "gamedata.json").value_or("null"), nullptr, false);
    EXPECT_EQ(saved["_coins"], 100 + pays);

    // A new process: the month is loaded afresh, the reward stays collected.
    MonthlyRewards::ReloadShared();
    Month again;
    LoadMarch(again);
    // LoadMarch has run UpdateStatuses again with the same 12 stars, which must not turn Collected
    // back into Unlocked and so allow a second payment.
    EXPECT_EQ(again.Rewards->monthlyRewards[0].status, Status::Collected);
    EXPECT_FALSE(MonthlyRewardCollector::Collect(again, 0));
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 100 + pays);
}

TEST_F(RewardCollectTest, LockedOrMissingRewardsPayNothing) {
    Month month;
    LoadMarch(month);
    testsupport::LogCapture quiet;
    // No stars are saved, so 0 and 3 are locked rewards, while 4 and -1 lie outside the list and
    // must be refused as well.
    for (int index : {0, 3, 4, -1}) EXPECT_FALSE(MonthlyRewardCollector::Collect(month, index)) << index;
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 100);
    // A refused collect must not leave a record for the month behind either.
    EXPECT_FALSE(std::filesystem::exists(Data() / "rewards-3-2024"));
}

TEST_F(RewardCollectTest, HintsArePaidIntoTheWallet) {
    Month month;
    // Init is called without LoadMarch, so the status set by hand on the next line decides;
    // Collect goes by the status and does not ask for the stars.
    month.Init({2024, 3, 15}, 15);
    month.Rewards->monthlyRewards[1].status = Status::Unlocked;  // two hints
    EXPECT_TRUE(MonthlyRewardCollector::Collect(month, 1));
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfHints(), 2);
}

}  // namespace
