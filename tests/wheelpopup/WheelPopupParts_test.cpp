// The popup's parts: the attempt images, the buttons a configuration shows,
// the texts, the spins-left label and the wheel icon's turns.
#include <gtest/gtest.h>

#include "WheelPopupFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "settings/BasicSettings.h"
#include "wheelpopup/SpinIconAnimationManager.h"

namespace {

using namespace wheelpopuptest;

// Keeps the order of the children, so index i of the result is attempt i, counted from zero.
std::vector<engine::Image*> AttemptImages(WheelOfLuckPopup& popup) {
    std::vector<engine::Image*> images;
    for (const auto& child : popup.attemptsParent->Children()) images.push_back(child->GetComponent<engine::Image>());
    return images;
}

// One row of the table below: the layout and the arguments given to Configure, then what the popup
// must report. A count above the images the layout has is taken as no spins, not cut down: with 5
// images, Configure(6, 6) must give a maximum of 5 and 0 left, while Configure(6, 5) gives 5 and
// 5.
struct ConfigureCase {
    const char* name;
    int images;  // attempt images the layout has
    int maxAttempts, attemptsLeft;
    int expectedMax, expectedLeft;
    // True in the rows where expectedLeft equals expectedMax, that is, when no spin of the day has
    // been used.
    bool freeSpinShown;
};

class Configured : public WheelPopupTest, public ::testing::WithParamInterface<ConfigureCase> {};

TEST_P(Configured, ShowsItsSpinsAndTheRightButton) {
    const ConfigureCase c = GetParam();
    WheelOfLuckPopup& popup = OpenWheel();
    // Trims from the end until the layout has the images of the case. The condition reads the
    // count again after each removal, so the removal has to take effect at once; a deferred
    // destroy would keep the loop running.
    while (static_cast<int>(popup.attemptsParent->ChildCount()) > c.images)
        engine::DestroyImmediate(popup.attemptsParent->Child(popup.attemptsParent->ChildCount() - 1));
    // Comes after the trimming, because the maximum depends on how many images are there.
    popup.Configure(c.maxAttempts, c.attemptsLeft);
    Tick(2);
    EXPECT_EQ(popup.MaxAttempts(), c.expectedMax);
    EXPECT_EQ(popup.AttemptsLeft(), c.expectedLeft);
    // -1 stands for no prize chosen; 0 would not do, as it is the index of a real piece.
    EXPECT_EQ(popup.PrizeIndex(), -1);
    const auto images = AttemptImages(popup);
    for (int i = 0; i < static_cast<int>(images.size()); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        EXPECT_EQ(images[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i < c.expectedMax);
        if (i < c.expectedMax) {
            // Spins still to be had are opaque and used ones half transparent: with four left of
            // six, images 0 to 3 have alpha 1 and images 4 and 5 have 0.5.
            EXPECT_FLOAT_EQ(images[static_cast<std::size_t>(i)]->color().a, i < c.expectedLeft ? 1.0f : 0.5f);
        }
    }
    EXPECT_EQ(Shown(popup.buttonSpin), c.freeSpinShown);
    // The two buttons exclude each other. The ad button is expected even with no spin left, so
    // being shown does not mean that it can be tapped.
    EXPECT_EQ(Shown(AdButton(popup)), !c.freeSpinShown);
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, Configured,
    ::testing::Values(ConfigureCase{"full_day", 6, 6, 6, 6, 6, true}, ConfigureCase{"four_left", 6, 6, 4, 6, 4, false},
                      ConfigureCase{"five_images_six_spins", 5, 6, 6, 5, 0, false},
                      ConfigureCase{"five_images_five_left", 5, 6, 5, 5, 5, true},
                      ConfigureCase{"negative_left", 6, 6, -3, 6, 0, false},
                      ConfigureCase{"none_left", 6, 6, 0, 6, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelPopupTest, TextsAreTheLocalisedOnesAndBothSpinButtonsShareOne) {
    WheelOfLuckPopup& popup = OpenWheel();
    EXPECT_EQ(popup.textWheelOfLuckTitle->text(), "Wheel of luck");
    EXPECT_EQ(popup.textButtonSpin->text(), "Spin");
    EXPECT_EQ(popup.textButtonSpinAd->text(), "Spin");
    EXPECT_EQ(popup.textButtonClose->text(), "Close");
    // Setting the texts again replaces those the popup opened with; the spin text and the font
    // must reach the ad button too.
    popup.ConfigureTexts("Quicksand", "T", "S", "C");
    EXPECT_EQ(popup.textButtonSpinAd->font(), "Quicksand");
    EXPECT_EQ(popup.textButtonClose->text(), "C");
}

TEST_F(WheelPopupTest, TheLightsSwingToThirtyDegreesAndBack) {
    WheelOfLuckPopup& popup = OpenWheel();
    // Both start far outside the angles of the swing, so the first reading replaces them.
    float leftMin = 1000, rightMax = -1000;
    for (int i = 0; i < 150; ++i) {
        Tick();
        leftMin = std::min(leftMin, popup.lightSx->transform().localRotation());
        rightMax = std::max(rightMax, popup.lightDx->transform().localRotation());
    }
    EXPECT_NEAR(leftMin, -30, 1);
    EXPECT_NEAR(rightMax, 30, 1);
    // The minimum above proves only that the light got there; the last reading must also have left
    // the far end.
    EXPECT_GT(popup.lightSx->transform().localRotation(), -29) << "and back again";
}

TEST_F(WheelPopupTest, TheWheelTicksAloudOnlyWithSoundEffectsOn) {
    for (const bool effects : {true, false}) {
        SCOPED_TRACE(effects ? "effects on" : "effects off");
        BasicSettings::SetSoundEffectsEnable(effects);
        // The round before used a spin, and with five left the free button would be hidden, so the
        // count is filled up again before the popup opens.
        GameData::Shared().Wheel().SetWheelNumberOfIterationLeft(6);
        WheelOfLuckPopup& popup = OpenWheel();
        engine::AudioSource* tick = popup.Wheel()->audioSource.Get();
        ASSERT_NE(tick, nullptr);
        ASSERT_NE(tick->clip(), nullptr) << "the tick sound is one of our assets";
        Tap(popup.buttonSpin->gameObject());
        // Counts frames over the whole stretch instead of looking once, since a single look could
        // fall between two ticks.
        int framesTicking = 0;
        for (int i = 0; i < 300; ++i) {
            Tick();
            if (tick->isPlaying()) ++framesTicking;
        }
        EXPECT_EQ(framesTicking > 0, effects);
        Seconds(1);
        PopupManager::Instance().CloseCurrentActivePopup(true);  // the prize
        PopupManager::Instance().CloseCurrentActivePopup(true);  // the wheel
        Seconds(1.5);
    }
    BasicSettings::SetSoundEffectsEnable(true);
}

TEST_F(WheelPopupTest, ClosingDestroysThePopupOnce) {
    WheelOfLuckPopup& popup = OpenWheel();
    // Turns false when the popup is destroyed, which the plain reference cannot show; the
    // reference must not be used after the wait.
    const engine::Ref<WheelOfLuckPopup> handle(&popup);
    Tap(popup.buttonClose->gameObject());
    popup.CloseWheel();  // a second close while the first runs
    Seconds(1.5);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(PopupManager::Instance().IsPopupActive());
}

TEST_F(WheelPopupTest, TheSpinsLeftLabelFollowsTheCount) {
    TimeManagement::SaveCurrentDay(false);
    GameData::Shared().Wheel().SetWheelNumberOfIterationLeft(3);
    LoadOfferScreen();
    EXPECT_EQ(SpinsLabel(), "3/6");
    // The screen is not loaded again, so the label has to follow the change by itself.
    GameData::Shared().Wheel().SetWheelNumberOfIterationLeft(2);
    EXPECT_EQ(SpinsLabel(), "2/6");
    // The next day's first read refills it, and the label hears of it.
    engine::Clock::Advance(kDay);
    (void)StoredSpins();
    EXPECT_EQ(SpinsLabel(), "6/6");
}

TEST_F(WheelPopupTest, TheWheelIconTurnsEveryTenSecondsWithoutPilingUp) {
    engine::Ref<SpinIconAnimationManager> icon;
    LoadScene([&icon](engine::Scene& scene) {
        engine::GameObject& o = scene.FindByPath("Canvas")->AddChild("WheelIcon");
        o.AddComponent<engine::Image>();
        icon = &o.AddComponent<SpinIconAnimationManager>();
    });
    ASSERT_TRUE(icon);
    engine::RectTransform& t = icon->transform();
    Seconds(1.5);
    EXPECT_EQ(icon->TurnsMade(), 1);
    // The first turn starts at 1 s and is half done at 1.5 s, so a turn lasts about one second.
    EXPECT_NEAR(t.localRotation(), 180, 10) << "half way through its first turn";
    Seconds(0.6);
    EXPECT_NEAR(t.localRotation(), 360, 0.5) << "one whole turn";
    Seconds(60);  // to 62.1 s: turns at 1, 11, ..., 61
    EXPECT_EQ(icon->TurnsMade(), 7);
    // To 662.1 s: the last turn began at 661, which makes 66 intervals of ten seconds and the
    // first turn, 67.
    Seconds(600);
    EXPECT_EQ(icon->TurnsMade(), 67) << "one turn per ten seconds, however long";
    // Three more turns would fall due in the wait that follows, so a repeat that outlived its icon
    // would run here.
    engine::Destroy(&icon->gameObject());
    Seconds(30);
    EXPECT_FALSE(icon);
}

}  // namespace
