// Our desktop network: its modes, how they are chosen, and that a window
// keeps drawing frames while one of its ads loads or shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AdsFixture.h"

namespace {

using namespace adstest;

// Each mode must survive the trip to its name and back. The list is written by hand, so a new mode
// has to be added here to be covered. The refused strings show that the match is exact: upper
// case, a trailing space and the empty name all give no mode.
TEST(TestAdModes, ParseEveryNameAndRefuseOthers) {
    for (TestAdMode mode : {TestAdMode::Fill, TestAdMode::NoFill, TestAdMode::Fail, TestAdMode::Offline, TestAdMode::Slow})
        EXPECT_EQ(ParseTestAdMode(TestAdModeName(mode)), mode);
    for (const char* bad : {"", "FILL", "fill ", "none"}) EXPECT_EQ(ParseTestAdMode(bad), std::nullopt) << bad;
}

class TestAdNetworkTest : public AdsTest {};

TEST_F(TestAdNetworkTest, OptionBeatsSettingAndABadSettingFallsBackToFill) {
    struct Case {
        std::optional<std::string> option;
        const char* setting;
        std::optional<TestAdMode> chosen;
    };
    for (const Case& c : {Case{std::nullopt, "", TestAdMode::Fill}, Case{std::nullopt, "slow", TestAdMode::Slow},
                          Case{"nofill", "slow", TestAdMode::NoFill}, Case{"bogus", "", std::nullopt},
                          Case{std::nullopt, "bogus", TestAdMode::Fill}}) {
        SCOPED_TRACE(c.option.value_or("-") + " / " + c.setting);
        // Each case writes the setting, the empty one too, since preferences are shared and the
        // value of the case before would still be there. A bad option gives no mode at all, while
        // a bad setting falls back to Fill.
        engine::Preferences::Shared().SetString(AdNetworkService::kModePreference, c.setting);
        EXPECT_EQ(AdNetworkService::ChooseMode(c.option), c.chosen);
    }
}

TEST_F(TestAdNetworkTest, LoadTimesFollowTheMode) {
    struct Case {
        TestAdMode mode;
        double seconds;  // until the answer, on the network's clock
        bool loads;
    };
    for (const Case& c : {Case{TestAdMode::Fill, 1.0, true}, Case{TestAdMode::Slow, 8.0, true},
                          Case{TestAdMode::NoFill, 1.0, false}, Case{TestAdMode::Offline, 0.1, false}}) {
        SCOPED_TRACE(std::string(TestAdModeName(c.mode)));
        network->SetMode(c.mode);
        auto ad = network->CreateAd(AdFormat::Rewarded, "unit");
        // 0 means no answer yet, 1 loaded, 2 failed. The value is atomic and is read only after
        // WaitIdle, so the check does not depend on which thread delivers the answer.
        std::atomic<int> answered{0};
        ad->loaded.Subscribe([&] { answered = 1; });
        ad->failedToLoad.Subscribe([&](const AdError&) { answered = 2; });
        ad->Load();
        // Stops just short of the answer, then steps just past it: for Fill the clock stands at
        // 0.95 and then 1.05 seconds, for Offline at 0.05 and then 0.15.
        network->Advance(c.seconds - 0.05);
        network->WaitIdle();
        EXPECT_EQ(answered.load(), 0) << "too early";
        network->Advance(0.1);
        network->WaitIdle();
        EXPECT_EQ(answered.load(), c.loads ? 1 : 2);
        EXPECT_EQ(ad->IsLoaded(), c.loads);
    }
}

// A window sleeps when nothing is busy: without this the countdown of a
// shown ad, and every load, would stand still until the mouse moved.
TEST_F(TestAdNetworkTest, AttachedNetworkKeepsFramesComingWhileAnAdLoadsOrShows) {
    network->Attach();
    EXPECT_FALSE(App().IsBusy());
    auto ad = network->CreateAd(AdFormat::Interstitial, "unit");
    ad->Load();
    EXPECT_TRUE(App().IsBusy()) << "a load on its way";
    // The limit of 90 frames makes a clock that stands still end in the assertion below instead of
    // an endless loop.
    for (int i = 0; i < 90 && !ad->IsLoaded(); ++i) {
        App().Step(kFrame);
        network->WaitIdle();
    }
    ASSERT_TRUE(ad->IsLoaded()) << "the frames move the network's clock";
    EXPECT_FALSE(App().IsBusy());
    ad->Show();
    network->WaitIdle();
    EXPECT_TRUE(App().IsBusy()) << "a card counting down";
    // Skipping ends the countdown early. One more frame and WaitIdle let the closing go through
    // before the busy state is read.
    network->ShownCard()->Skip();
    App().Step(kFrame);
    network->WaitIdle();
    EXPECT_FALSE(App().IsBusy());
}

}  // namespace
