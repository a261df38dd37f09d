// Spinning from the popup: the free first spin, the five after an ad, no
// spin below none, each kind of prize credited and saved at once (and read
// back by the next launch), and a spin cut short still paid.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "WheelPopupFixture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "support/LogCapture.h"
#include "wheel/WheelGeometry.h"
#include "wheel/WheelPrizes.h"

namespace {

using namespace wheelpopuptest;
using PelmorGames::PickerWheelUI::WheelPrizes;

// Gives a null value when there is no file and a discarded one when the text does not parse,
// without throwing. Neither is an object, so value() on them throws and the test fails; the
// default of -1 is seen only when the record lacks the key.
nlohmann::json SavedRecord() {
    const auto text = engine::ReadTextFile(engine::DataFolder::Path("gamedata.json"));
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

TEST_F(WheelPopupTest, TheFreeSpinPaysOnceLocksWhileTurningAndLeavesTheAdSpin) {
    WheelOfLuckPopup& popup = OpenWheel();
    // Amounts are compared with what the wallet held before the spin, so the test does not depend
    // on the starting balance.
    const std::int32_t coins = GameData::Shared().Wallet().Coins();
    // Chosen before the tap, so that the piece the wheel stops on, and with it the amount paid, is
    // known.
    popup.SetPrizeIndex(0);  // 50 coins
    Tap(popup.buttonSpin->gameObject());
    Tap(popup.buttonSpin->gameObject());  // a second, quick tap
    ASSERT_TRUE(popup.Wheel()->IsSpinning());
    EXPECT_FALSE(popup.buttonSpin->interactable());
    EXPECT_FALSE(popup.buttonClose->interactable());
    popup.CloseWheel();  // ignored while it turns
    Tick();
    EXPECT_EQ(Wheel(), &popup);
    // The popup's own count falls when the wheel starts, not when it stops.
    EXPECT_EQ(popup.AttemptsLeft(), 5);

    FinishSpin();
    EXPECT_EQ(StoredSpins(), 5) << "one spin used, however many taps";
    EXPECT_EQ(SpinsLabel(), "5/6");
    // The coins are in the wallet before the prize popup is collected; collecting only closes it,
    // as the second check of the wallet shows.
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), coins + 50);
    EXPECT_EQ(SavedRecord().value("_coins", -1), coins + 50) << "saved at once";
    ASSERT_NE(Prize(), nullptr) << "the prize is shown";
    EXPECT_EQ(Prize()->rewardAmount->text(), "50");
    CollectPrize();
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), coins + 50) << "collecting pays nothing more";

    // The same popup must still be open under the prize, now offering the ad spin.
    ASSERT_EQ(Wheel(), &popup);
    EXPECT_FALSE(Shown(popup.buttonSpin)) << "only the first spin of a full day is free";
    EXPECT_TRUE(Shown(AdButton(popup)));
    EXPECT_TRUE(popup.buttonClose->interactable());
}

TEST_F(WheelPopupTest, FiveSpinsAfterAdsThenBothSpinButtonsLock) {
    // Five left of six means that the free spin is gone, so each spin of this test has to go
    // through an ad.
    GameData::Shared().Wheel().SetWheelNumberOfIterationLeft(5);
    WheelOfLuckPopup& popup = OpenWheel();
    EXPECT_FALSE(Shown(popup.buttonSpin));
    EXPECT_TRUE(Shown(AdButton(popup)));
    const std::int32_t coins = GameData::Shared().Wallet().Coins();
    popup.SetPrizeIndex(4);  // 25 coins
    for (int spin = 1; spin <= 5; ++spin) {
        SCOPED_TRACE("ad spin " + std::to_string(spin));
        SpinAfterAnAd(popup);
        FinishSpin();
        // Stored count and popup count must fall together: 4 after the first spin, 0 after the
        // fifth.
        EXPECT_EQ(StoredSpins(), 5 - spin);
        EXPECT_EQ(popup.AttemptsLeft(), 5 - spin);
        CollectPrize();
    }
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), coins + 5 * 25);
    EXPECT_EQ(SpinsLabel(), "0/6");
    // However long it stays open and whatever ads load, nothing can spin.
    Seconds(5);
    // Tappable is asked and not Shown, because the ad button stays in view with no spin left and
    // is only locked.
    EXPECT_FALSE(Tappable(popup.buttonSpin));
    EXPECT_FALSE(Tappable(AdButton(popup)));
    EXPECT_TRUE(popup.buttonClose->interactable());
}

TEST_F(WheelPopupTest, OpenedWithNoSpinLeftNothingSpinsAndTheCountStaysAtNone) {
    GameData::Shared().Wheel().SetWheelNumberOfIterationLeft(0);
    WheelOfLuckPopup& popup = OpenWheel();
    const std::int32_t coins = GameData::Shared().Wallet().Coins();
    // Waits past the loading time, so that a missing ad cannot be the reason why the button is
    // locked.
    Seconds(network->timing().loadSeconds + 1);  // an ad is ready by now
    EXPECT_EQ(popup.AttemptsLeft(), 0);
    EXPECT_FALSE(Tappable(popup.buttonSpin));
    EXPECT_FALSE(Tappable(AdButton(popup))) << "the ad spin must not be offered with no spin left";
    Tap(popup.buttonSpinAd->gameObject());
    Tick(3);
    EXPECT_EQ(network->ShownCard(), nullptr) << "no ad for a spin that cannot be had";
    // A reward that arrives anyway (the spin asked for directly) is refused.
    testsupport::LogCapture log;
    // Goes round the buttons, so the refusal has to come from Spin itself and not from a locked
    // button.
    popup.Spin();
    Tick();
    EXPECT_FALSE(popup.Wheel()->IsSpinning());
    EXPECT_TRUE(log.Has("no spin left"));
    // Gives a spin that had started after all the time to end, so the two checks below would see
    // its cost and its prize.
    FinishSpin();
    EXPECT_EQ(StoredSpins(), 0);
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), coins);
}

TEST_F(WheelPopupTest, TheStoredCountNeverGoesBelowNone) {
    GameData::Shared().Wheel().SetWheelNumberOfIterationLeft(2);
    WheelOfLuckPopup& popup = OpenWheel();
    // The popup was opened with two spins while the store now holds none. Plainly taking one off
    // for the spin would store -1.
    GameData::Shared().Wheel().SetWheelNumberOfIterationLeft(0);  // used up elsewhere meanwhile
    SpinAfterAnAd(popup);
    FinishSpin();
    EXPECT_EQ(StoredSpins(), 0);
    EXPECT_EQ(SpinsLabel(), "0/6");
}

// What one piece adds to each balance. A row has a single amount above zero, which lets the test
// add the three up to get the number shown on the prize popup.
struct PrizeCase {
    const char* name;
    int index;  // a piece of the game's wheel
    std::int32_t coins, hints, freezes;
};

class PrizeKinds : public WheelPopupTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(PrizeKinds, AreCreditedSavedAndReadBackByTheNextLaunch) {
    const PrizeCase c = GetParam();
    PlayerWallet& wallet = GameData::Shared().Wallet();
    const std::int32_t coins = wallet.Coins(), hints = wallet.NumberOfHints(), freezes = wallet.NumberOfFreezeHints();
    WheelOfLuckPopup& popup = OpenWheel();
    popup.SetPrizeIndex(c.index);
    Tap(popup.buttonSpin->gameObject());
    FinishSpin();
    EXPECT_EQ(wallet.Coins(), coins + c.coins);
    EXPECT_EQ(wallet.NumberOfHints(), hints + c.hints);
    EXPECT_EQ(wallet.NumberOfFreezeHints(), freezes + c.freezes);
    EXPECT_EQ(Prize()->rewardAmount->text(), std::to_string(c.coins + c.hints + c.freezes));

    // The next launch starts from a fresh record and reads the file over it.
    GameDataUtility::WaitForSaves();
    // A separate record that shares nothing with the live one, so its balances can only come from
    // the file. The wait for the saves must come first, or the file could still lack the prize.
    GameData relaunched;
    GameDataUtility::LoadGameDataFromJSON(relaunched);
    EXPECT_EQ(relaunched.Wallet().Coins(), coins + c.coins);
    EXPECT_EQ(relaunched.Wallet().NumberOfHints(), hints + c.hints);
    EXPECT_EQ(relaunched.Wallet().NumberOfFreezeHints(), freezes + c.freezes);
}

// Pieces 2 and 4, worth 100 and 25 coins, are left out here; other tests of this file land on
// them.
INSTANTIATE_TEST_SUITE_P(Wheel, PrizeKinds,
                         ::testing::Values(PrizeCase{"coins_50", 0, 50, 0, 0}, PrizeCase{"one_hint", 1, 0, 1, 0},
                                           PrizeCase{"one_freeze", 3, 0, 0, 1}, PrizeCase{"two_hints", 5, 0, 2, 0},
                                           PrizeCase{"coins_250", 6, 250, 0, 0}, PrizeCase{"two_freezes", 7, 0, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelPopupTest, APieceOfNoKnownKindGrantsNothing) {
    PlayerWallet& wallet = GameData::Shared().Wallet();
    const std::int32_t coins = wallet.Coins(), hints = wallet.NumberOfHints(), freezes = wallet.NumberOfFreezeHints();
    // Labels are matched exactly: "coins" in small letters counts as unknown, as does an empty
    // label. The amount of 10 makes a wrong match visible in a balance.
    for (const char* label : {"Gems", "coins", ""}) {
        WheelPiece piece;
        piece.Label = label;
        piece.Amount = 10;
        WheelOfLuckShowManager::SavePrizeIndex(piece);
    }
    EXPECT_EQ(wallet.Coins(), coins);
    EXPECT_EQ(wallet.NumberOfHints(), hints);
    EXPECT_EQ(wallet.NumberOfFreezeHints(), freezes);
}

TEST_F(WheelPopupTest, APredefinedPrizeLandsEverySpinOnThatPiece) {
    // Four left allows three spins, none of them the free one.
    GameData::Shared().Wheel().SetWheelNumberOfIterationLeft(4);
    WheelOfLuckPopup& popup = OpenWheel();
    // Set once, before the loop: the choice must hold for later spins and not be used up by the
    // first.
    popup.SetPrizeIndex(3);
    for (int spin = 0; spin < 3; ++spin) {
        SpinAfterAnAd(popup);
        FinishSpin();
        const int count = static_cast<int>(popup.Wheel()->wheelPieces.size());
        // Works out the piece from the angle at which the wheel really stopped, so picture and
        // prize are compared, not just the stored index.
        EXPECT_EQ(PelmorGames::PickerWheelUI::PieceAtPointer(popup.Wheel()->wheelCircle->transform().localRotation(), count), 3);
        CollectPrize();
    }
}

TEST_F(WheelPopupTest, APopupTakenAwayMidSpinStillPaysTheSpin) {
    WheelOfLuckPopup& popup = OpenWheel();
    const std::int32_t coins = GameData::Shared().Wallet().Coins();
    popup.SetPrizeIndex(2);  // 100 coins
    Tap(popup.buttonSpin->gameObject());
    // Long enough for the wheel to be turning and too short for it to have stopped.
    Seconds(1);
    // Not through its close button: the back key or a router closing the top popup.
    PopupManager::Instance().CloseCurrentActivePopup(true);
    Seconds(2);
    // From here only the stored state is read, since the popup may no longer exist.
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), coins + 100);
    // The spin is charged once, from six to five, although the popup did not see it end.
    EXPECT_EQ(StoredSpins(), 5);
    EXPECT_EQ(SavedRecord().value("_coins", -1), coins + 100);
}

}  // namespace
