// The wheel of luck on the home screen: offered when the screen opens on a
// due day, not again that day, and opened by its entry at any time.
#include <gtest/gtest.h>

#include "HomeSceneFixture.h"
#include "wheel/TimeManagement.h"
#include "wheelpopup/WheelOfLuckPopup.h"

namespace homescenes {
namespace {

constexpr const char* kWheelEntry = "Canvas/SafeArea/Extras/WheelButton/popuplook::Disc";
constexpr const char* kWheelBadge = "Canvas/SafeArea/Extras/WheelButton/popuplook::Disc/SpinsLeft/Label";

bool WheelOnTop() {
    Popup* top = PopupManager::Instance().CurrentActivePopup();
    return top && top->gameObject().Name() == "WheelOfLuckPopup";
}

TEST(HomeWheel, OfferedWhenDueThenOnlyByItsEntry) {
    HomeSceneFixture::Options options;
    options.wheelOfferedToday = false;
    {
        HomeSceneFixture home(options, [] {
            engine::Clock::Pin(1804680000 - 24 * 60 * 60);  // the last session: 2027-03-09
            PelmorGames::TimeManagement::SaveCurrentDay(false);
            engine::Clock::Pin(1804680000);  // 2027-03-10 12:00 UTC
        });
        EXPECT_TRUE(WheelOnTop()) << "a due day offers the wheel";
        EXPECT_EQ(home.Text(kWheelBadge), "6/6");
        ASSERT_TRUE(home.Tap(InPopup("WheelOfLuckPopup", "ButtonClose")));
        home.Advance(1.5);
        EXPECT_FALSE(PopupManager::Instance().IsPopupActive());

        // Back on the home screen the same day: no second offer; the entry opens it.
        home.Open();
        EXPECT_FALSE(PopupManager::Instance().IsPopupActive());
        ASSERT_TRUE(home.Tap(kWheelEntry));
        home.Advance(1.0);
        EXPECT_TRUE(WheelOnTop());
        ASSERT_EQ(PopupManager::Instance().activePopups().size(), 1u);
    }
}

TEST(HomeWheel, TheEntryTurnsItsIconAndShowsTodaysSpins) {
    HomeSceneFixture home;
    EXPECT_FALSE(PopupManager::Instance().IsPopupActive());
    EXPECT_EQ(home.Text(kWheelBadge), "6/6");
    engine::GameObject* glyph = home.Find(std::string(kWheelEntry) + "/Glyph");
    ASSERT_NE(glyph, nullptr);
    home.Advance(0.6);  // 1.6 s after the screen started: half way through the first turn
    EXPECT_GT(glyph->transform().localRotation(), 90);
}

}  // namespace
}  // namespace homescenes
