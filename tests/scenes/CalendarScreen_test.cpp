// The calendar screen headless: the grid's layout and greyed days, the title,
// gained stars flying into the gift bar, a reward reached and collected once,
// and the bar kept across a relaunch.
#include <gtest/gtest.h>

#include "calendar/GiftBarGiftBoxManager.h"
#include "calendar/MonthlyRewards.h"
#include "calendar/StarUnlockedAnimationManager.h"
#include "engine/ui/Button.h"
#include "scenes/CalendarSceneFixture.h"
#include "ui/animations/PulseAnimation.h"

namespace {

using calendarscene::CalendarSceneFixture;
using calendarscene::kStarCount;

constexpr const char* kYear = "Canvas/SafeArea/CalendarCard/MonthHeader/YearLabel";
constexpr const char* kMonth = "Canvas/SafeArea/CalendarCard/MonthHeader/MonthLabel";
constexpr const char* kLeft = "Canvas/SafeArea/CalendarCard/MonthHeader/LeftArrow";
constexpr const char* kRight = "Canvas/SafeArea/CalendarCard/MonthHeader/RightArrow";

StarUnlockedAnimationManager* Flight() {
    engine::GameObject* effects = CalendarSceneFixture::Find("Canvas/SafeArea/Effects");
    return effects ? effects->GetComponent<StarUnlockedAnimationManager>() : nullptr;
}
GiftBarGiftBoxManager* Gift(int i) {
    engine::GameObject* gift = CalendarSceneFixture::Find("Canvas/SafeArea/GiftBar/Gift" + std::to_string(i));
    return gift ? gift->GetComponent<GiftBarGiftBoxManager>() : nullptr;
}
// Looks at the label's enabled flag; a missing label also counts as not shown.
bool YearShown() {
    engine::GameObject* year = CalendarSceneFixture::Find(kYear);
    engine::Label* label = year ? year->GetComponent<engine::Label>() : nullptr;
    return label && label->enabled();
}

// 1 September 2024 is a Sunday, 1 April 2024 a Monday.
TEST(CalendarScreen, TheGridStartsOnMondayAndGreysOutOnlyTheDaysToCome) {
    CalendarSceneFixture screen(2024, 9, 15);
    screen.OpenCalendar();
    EXPECT_EQ(screen.Text(kMonth), "SEPTEMBER");
    EXPECT_FALSE(YearShown());
    // Weeks start on Monday, so a month that begins on a Sunday leaves the six cells from Monday
    // to Saturday blank.
    EXPECT_EQ(screen.BlankCells(), 6);
    for (int d = 1; d <= 30; ++d) {
        DayViewManager* cell = screen.Cell(d);
        ASSERT_TRUE(cell) << d;
        // Today itself is still playable; greying starts with the day after it.
        EXPECT_EQ(cell->IsUnable(), d > 15) << d;
        EXPECT_EQ(cell->IsSelected(), d == 15) << d;
        EXPECT_EQ(cell->button->interactable(), d <= 15) << d;
    }
    // There is no way forward from the current month, so the right arrow is hidden until an
    // earlier month is on show.
    EXPECT_FALSE(screen.Find(kRight)->activeSelf());
    // A day to come cannot be pressed.
    screen.Tap(std::string(calendarscene::kGrid) + "/Day20");
    screen.Advance(1);
    EXPECT_EQ(screen.ActiveScene(), "CalendarScene");
    EXPECT_EQ(Month::Shared().SelectedDay, 15);

    // September back to April. Every day there is past, so none is greyed, and the 1st is selected
    // in place of today.
    for (int i = 0; i < 5; ++i) screen.Tap(kLeft);
    EXPECT_EQ(screen.Text(kMonth), "APRIL");
    EXPECT_EQ(screen.BlankCells(), 0);
    for (int d = 1; d <= 30; ++d) EXPECT_FALSE(screen.Cell(d)->IsUnable()) << d;
    EXPECT_TRUE(screen.Cell(1)->IsSelected());
    EXPECT_TRUE(screen.Find(kRight)->activeSelf());
}

TEST(CalendarScreen, TheYearShowsForEarlierYearsOnly) {
    CalendarSceneFixture screen(2025, 1, 10);
    screen.OpenCalendar();
    EXPECT_FALSE(YearShown());
    // One step back from January crosses into 2024, the nearest case in which the year must
    // appear.
    screen.Tap(kLeft);
    EXPECT_EQ(screen.Text(kMonth), "DECEMBER");
    EXPECT_TRUE(YearShown());
    EXPECT_EQ(screen.Text(kYear), "2024");
    screen.Tap(kRight);
    EXPECT_FALSE(YearShown());
}

TEST(CalendarScreen, GainedStarsFlyOneByOneIntoTheBarAndCountOnce) {
    CalendarSceneFixture screen(2024, 3, 15);
    screen.SaveStars({2024, 3, 1}, 3);
    // Three stars were saved earlier and three are gained now. The bar opens at 3 and must reach 6
    // only through the flight.
    ASSERT_EQ(CalendarGamePlayData::Shared().RecordPlayedDay({2024, 3, 15}, 3), 3);
    screen.OpenCalendar();
    EXPECT_EQ(screen.Text(kStarCount), "3");
    ASSERT_TRUE(Flight());
    // The first star leaves as the screen opens and the others follow less than 0.3 s apart.
    EXPECT_EQ(Flight()->StarsInFlight(), 1);
    screen.Advance(0.3);
    EXPECT_EQ(Flight()->StarsInFlight(), 2);
    screen.Advance(0.3);
    EXPECT_EQ(Flight()->StarsInFlight(), 3);
    // With all three in the air the month's count has not moved: stars count when they land, not
    // when they leave.
    EXPECT_EQ(Month::Shared().starsCollected, 3);
    screen.Advance(3);
    EXPECT_EQ(Flight()->StarsInFlight(), 0);
    EXPECT_EQ(Month::Shared().starsCollected, 6);
    EXPECT_EQ(screen.Text(kStarCount), "6");
    // The gained stars are used up by landing, which keeps the next visit from flying and counting
    // them again.
    EXPECT_EQ(CalendarGamePlayData::Shared().starsGained, 0);
    EXPECT_TRUE(screen.Cell(15)->IsSelected());
    EXPECT_TRUE(screen.Cell(15)->day().IsCompleted());

    // Another look at the month, and a relaunch: the same count, nothing flies.
    screen.Tap(kLeft);
    screen.Tap(kRight);
    EXPECT_EQ(Flight()->StarsInFlight(), 0);
    EXPECT_EQ(screen.Text(kStarCount), "6");
    // Dropping the records in memory and reloading the rewards stands for a relaunch, so the 6 has
    // to come from what was saved.
    CalendarGamePlayData::Shared().Reset();
    MonthlyRewards::ReloadShared();
    screen.OpenCalendar();
    EXPECT_EQ(screen.Text(kStarCount), "6");
    EXPECT_EQ(Flight()->StarsInFlight(), 0);
}

TEST(CalendarScreen, LeavingTheMonthBeforeTheStarsLandKeepsThemForIt) {
    CalendarSceneFixture screen(2024, 3, 15);
    screen.SaveStars({2024, 2, 3}, 2);
    CalendarGamePlayData::Shared().RecordPlayedDay({2024, 3, 15}, 3);
    screen.OpenCalendar();
    screen.Advance(0.4);
    screen.Tap(kLeft);  // February, with two stars in the air
    // Changing the month clears the flight at once, so March's stars cannot land in February's
    // bar.
    EXPECT_EQ(Flight()->StarsInFlight(), 0);
    screen.Advance(3);
    // February shows its own two saved stars and none of March's three.
    EXPECT_EQ(screen.Text(kStarCount), "2");
    screen.Tap(kRight);
    screen.Advance(3);
    // Back in March the three are gained in full, including those that were in the air when the
    // month was left.
    EXPECT_EQ(screen.Text(kStarCount), "3");
    EXPECT_EQ(Month::Shared().starsCollected, 3);
}

TEST(CalendarScreen, AGiftReachedByLandingStarsIsCollectedOnceAndStaysCollected) {
    CalendarSceneFixture screen(2024, 3, 15);
    GameData::Shared().Wallet().SetCoins(100);
    for (int d = 1; d <= 3; ++d) screen.SaveStars({2024, 3, d}, 3);
    // Three days with 3 stars make 9, and the 3 gained now bring exactly the 12 the first gift
    // asks for.
    CalendarGamePlayData::Shared().RecordPlayedDay({2024, 3, 15}, 3);  // 12 stars: the first gift
    screen.OpenCalendar();
    ASSERT_TRUE(Gift(0));
    // Still closed with 9 stars in the bar; it opens when the last of the flying stars has landed.
    EXPECT_FALSE(Gift(0)->button->interactable());
    screen.Advance(3);
    ASSERT_TRUE(Gift(0)->button->interactable());
    EXPECT_FALSE(Gift(1)->button->interactable());
    engine::GameObject* glow = screen.Find("Canvas/SafeArea/GiftBar/Gift0/Ready");
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(glow->GetComponent<PulseAnimation>()->IsPulsing());
    // Read from the rewards in use, so the test holds whatever the first gift pays.
    const int pays = Month::Shared().Rewards->monthlyRewards[0].collectable[0].quantity;

    const std::string box = "Canvas/SafeArea/GiftBar/Gift0/Picture";
    screen.Tap(box);
    // The second tap must pay nothing: the coins rise by one gift, from 100 to 100 + pays.
    screen.Tap(box);
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 100 + pays);
    // The coins are in the save file right after the tap, with no need to leave the screen.
    EXPECT_EQ(screen.ReadJson(screen.DataFolder() / "gamedata.json")["_coins"], 100 + pays);
    EXPECT_TRUE(screen.Find("Canvas/SafeArea/GiftBar/Gift0/Collected")->activeSelf());
    EXPECT_FALSE(glow->activeSelf());

    CalendarGamePlayData::Shared().Reset();
    MonthlyRewards::ReloadShared();
    screen.OpenCalendar();
    // The stars still reach 12 after the relaunch, so it is the saved collection that keeps the
    // gift closed. The objects are looked up again because the scene is new.
    EXPECT_FALSE(Gift(0)->button->interactable());
    EXPECT_TRUE(screen.Find("Canvas/SafeArea/GiftBar/Gift0/Collected")->activeSelf());
    screen.Tap(box);
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 100 + pays);
}

TEST(CalendarScreen, TheBarsShowTheWayToTheNextGift) {
    CalendarSceneFixture screen(2024, 3, 15);
    for (int d = 1; d <= 7; ++d) screen.SaveStars({2024, 3, d}, 3);  // 21 of 31 towards the second gift
    // No day is recorded as just played, so no stars fly and the bars can be read as soon as the
    // screen is open.
    screen.OpenCalendar();
    auto fill = [&](int i) {
        return screen.Find("Canvas/SafeArea/GiftBar/Track/Bar" + std::to_string(i))->GetComponent<engine::Image>()->fillAmount();
    };
    EXPECT_FLOAT_EQ(fill(0), 1);
    // Each bar covers the stretch between two gifts and not the whole count: from 12 to 31 are 19
    // stars, of which 21 - 12 = 9 are gained, so it is about 0.47 full. The bar before it is full
    // and those after it are empty.
    EXPECT_FLOAT_EQ(fill(1), (21.0f - 12) / (31 - 12));
    EXPECT_FLOAT_EQ(fill(2), 0);
    EXPECT_FLOAT_EQ(fill(3), 0);
}

}  // namespace
