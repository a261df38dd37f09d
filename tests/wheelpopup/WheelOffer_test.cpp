// When the wheel offers itself: on a day after the one the game last went to
// the background, once that day, again the next day with its six spins back;
// not on the installation's first day, and not when the player turned the
// notification prompt down.
#include <gtest/gtest.h>

#include "WheelPopupFixture.h"
#include "engine/storage/Preferences.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"

namespace {

using namespace wheelpopuptest;

// The game last went to the background the day before.
void YesterdayWasTheLastSession() {
    engine::Clock::Advance(-kDay);
    TimeManagement::SaveCurrentDay(false);
    engine::Clock::Advance(kDay);
}

TEST_F(WheelPopupTest, NotOfferedOnTheFirstDayWithNoDayStored) {
    LoadOfferScreen();
    Seconds(1);
    EXPECT_EQ(Wheel(), nullptr);
    EXPECT_EQ(SpinsLabel(), "6/6");
}

TEST_F(WheelPopupTest, ANewDayOffersSixSpinsWithTheFreeOne) {
    YesterdayWasTheLastSession();
    LoadOfferScreen();
    Seconds(0.8);
    WheelOfLuckPopup* popup = Wheel();
    ASSERT_NE(popup, nullptr) << "no wheel on a new day";
    EXPECT_EQ(popup->MaxAttempts(), 6);
    EXPECT_EQ(popup->AttemptsLeft(), 6);
    EXPECT_TRUE(Tappable(popup->buttonSpin));
    EXPECT_FALSE(Shown(AdButton(*popup)));
    EXPECT_EQ(SpinsLabel(), "6/6");
}

TEST_F(WheelPopupTest, OfferedOnceADayAndAgainTheNextDayWithSixSpins) {
    YesterdayWasTheLastSession();
    LoadOfferScreen();
    Seconds(0.8);
    WheelOfLuckPopup* popup = Wheel();
    ASSERT_NE(popup, nullptr);
    Tap(popup->buttonSpin->gameObject());
    FinishSpin();
    CollectPrize();
    ASSERT_EQ(StoredSpins(), 5);
    Tap(Wheel()->buttonClose->gameObject());
    Seconds(1);
    ASSERT_EQ(Wheel(), nullptr);

    // Back to the screen later that day, the game never sent to the background: no offer.
    engine::Clock::Advance(3 * 60 * 60);
    LoadOfferScreen();
    Seconds(1);
    EXPECT_EQ(Wheel(), nullptr) << "offered twice in one day";
    EXPECT_EQ(SpinsLabel(), "5/6");

    // The game goes to the background that evening; the next morning the wheel is back, full.
    TimeManagement::SaveCurrentDay(false);
    engine::Clock::Advance(16 * 60 * 60);
    LoadOfferScreen();
    Seconds(0.8);
    popup = Wheel();
    ASSERT_NE(popup, nullptr) << "not offered the next day";
    EXPECT_EQ(popup->AttemptsLeft(), 6);
    EXPECT_EQ(StoredSpins(), 6);
    EXPECT_EQ(SpinsLabel(), "6/6");
    EXPECT_TRUE(Tappable(popup->buttonSpin)) << "the first spin of a new day is free";
}

TEST_F(WheelPopupTest, NotOfferedOnTheDayTheGameLastWentToTheBackground) {
    TimeManagement::SaveCurrentDay(false);
    LoadOfferScreen();
    Seconds(1);
    EXPECT_EQ(Wheel(), nullptr);
    // A layout button still opens it.
    EXPECT_NE(Offer().ShowWheelOfLuck(), nullptr);
}

struct PromptCase {
    const char* name;
    int promptShown;            // "firstPopNotification"
    int notificationsAllowed;   // "can_show_notification"
    bool offered;
};

class OfferAndPrompt : public WheelPopupTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(OfferAndPrompt, FollowsTheNotificationAnswer) {
    engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::SHOWED_NOTIFICATION_POPUP_FIRST_TIME, GetParam().promptShown);
    engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::CANT_SHOW_NOTIFICATION, GetParam().notificationsAllowed);
    YesterdayWasTheLastSession();
    LoadOfferScreen();
    Seconds(0.8);
    EXPECT_EQ(Wheel() != nullptr, GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, OfferAndPrompt,
    ::testing::Values(PromptCase{"never_asked", 0, 0, true}, PromptCase{"allowed", 1, 1, true},
                      PromptCase{"declined", 1, 0, false}, PromptCase{"flag_holding_2_is_off", 2, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
