// Phones fit the reference width, tablets the reference height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cmath>
#include <ostream>
#include <string>

#include "ScreenFixture.h"
#include "support/LogCapture.h"
#include "ui/screen/CanvasAdjuster.h"
#include "ui/screen/CanvasHelper.h"
#include "ui/screen/MobileResolutionHelper.h"

namespace {

struct DeviceCase {
    const char* name;
    int width, height;
    float dpi;
    bool tablet;
};
void PrintTo(const DeviceCase& c, std::ostream* out) { *out << c.name; }

// The density that makes a screen measure `inches` across.
float DpiFor(int width, int height, float inches) { return std::hypot(float(width), float(height)) / inches; }

class TabletTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(TabletTest, TellsTabletsFromPhones) {
    const DeviceCase& c = GetParam();
    EXPECT_EQ(MobileResolutionHelper::IsTablet(c.width, c.height, c.dpi), c.tablet)
        << c.width << "x" << c.height << " at " << c.dpi << " dpi, "
        << MobileResolutionHelper::DeviceDiagonalSizeInInches(float(c.width), float(c.height), c.dpi) << " inches";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TabletTest,
    ::testing::Values(
        // Its diagonal (5.9 inches) says phone; the foldable is laid out as a tablet all the same.
        DeviceCase{"FoldableInnerScreen", 1768, 2208, 480, true},
        // The exception holds for that exact report only.
        DeviceCase{"FoldableReportedSideways", 2208, 1768, 480, false},
        DeviceCase{"FoldableAtLowerDensity", 1768, 2208, 400, true},
        // Big enough, but longer than twice its width.
        DeviceCase{"SevenInchTallPhone", 1080, 2400, DpiFor(1080, 2400, 7), false},
        DeviceCase{"ReferencePhone", 1080, 1920, 440, false},
        DeviceCase{"TenInchTablet", 1536, 2048, 264, true},
        DeviceCase{"SevenInchTablet", 1200, 1920, DpiFor(1200, 1920, 7), true},
        DeviceCase{"SevenInchTabletLandscape", 1920, 1200, DpiFor(1200, 1920, 7), true},
        DeviceCase{"RatioOfExactlyTwo", 1200, 2400, 300, false},
        DeviceCase{"SmallSquareScreen", 1080, 1080, 440, false},
        // A density the device does not report must not turn a phone into a tablet.
        DeviceCase{"UnknownDensity", 1536, 2048, 0, false},
        DeviceCase{"NotANumberDensity", 1536, 2048, NAN, false},
        DeviceCase{"NoPixels", 0, 0, 440, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceDiagonal, MeasuresInInches) {
    EXPECT_NEAR(MobileResolutionHelper::DeviceDiagonalSizeInInches(1080, 1920, 440), 5.006f, 1e-3f);
    EXPECT_NEAR(MobileResolutionHelper::DeviceDiagonalSizeInInches(1536, 2048, 264), 9.697f, 1e-3f);
    EXPECT_EQ(MobileResolutionHelper::DeviceDiagonalSizeInInches(1536, 2048, 0), 0.0f);
}

struct MatchCase {
    const char* name;
    int width, height;
    float dpi;
    float matchPhone, matchTablet;
    float expected;
};
void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.name; }

class CanvasAdjusting : public screentest::ScreenTest {};

class MatchTest : public screentest::ScreenTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MatchTest, CanvasAdjusterPicksTheMatchForTheScreen) {
    const MatchCase& c = GetParam();
    Screen(c.width, c.height, c.dpi);
    // Authored values are in place before the adjuster wakes, as a template has them.
    engine::GameObject& popup = Root().AddChild("Popup", false);
    auto& popupScaler = popup.AddComponent<engine::CanvasScaler>();
    popup.AddComponent<engine::Canvas>();
    popupScaler.SetMatchWidthOrHeight(0.5f);
    auto& adjuster = popup.AddComponent<CanvasAdjuster>();
    adjuster.matchPhone = c.matchPhone;
    adjuster.matchTablet = c.matchTablet;
    popup.SetActive(true);
    EXPECT_FLOAT_EQ(popupScaler.matchWidthOrHeight(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MatchTest,
    ::testing::Values(MatchCase{"PhoneFitsWidth", 1080, 1920, 440, 0, 1, 0},
                      MatchCase{"TabletFitsHeight", 1536, 2048, 264, 0, 1, 1},
                      MatchCase{"FoldableCountsAsTablet", 1768, 2208, 480, 0, 1, 1},
                      MatchCase{"AuthoredPhoneBlend", 1080, 2400, 400, 0.25f, 0.75f, 0.25f},
                      MatchCase{"AuthoredTabletBlend", 1536, 2048, 264, 0.25f, 0.75f, 0.75f},
                      // On its side the portrait layout keeps its height, whatever the device.
                      MatchCase{"WindowOnItsSideFitsHeight", 900, 700, 160, 0, 1, 1},
                      MatchCase{"WidePhoneShapedWindowFitsHeight", 1920, 700, 160, 0.25f, 0.75f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A window resized between shapes: the match follows in the frame that sees each size.
TEST_F(CanvasAdjusting, CanvasAdjusterFollowsTheScreenAsItChanges) {
    Screen(540, 960, 220);
    engine::GameObject& holder = Root().AddChild("Holder", false);
    holder.AddComponent<CanvasAdjuster>().canvas = canvas;
    holder.AddComponent<CanvasHelper>();
    holder.SetActive(true);
    Frame();
    struct Step {
        int width, height;
        float dpi, match;
    };
    const std::vector<Step> steps = {{900, 700, 160, 1}, {540, 960, 220, 0}, {1536, 2048, 264, 1}, {720, 1280, 293, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.width) + " x " + std::to_string(step.height));
        engine::Display::SetSize(step.width, step.height, step.dpi);
        Frame();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), step.match);
    }
    // Switched off it no longer follows.
    holder.GetComponent<CanvasAdjuster>()->SetEnabled(false);
    engine::Display::SetSize(900, 700, 160);
    Frame();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0);
}

TEST_F(CanvasAdjusting, AdjustingACanvasWithoutScalerChangesNothing) {
    engine::GameObject& bare = Root().AddChild("Bare");
    auto& canvas = bare.AddComponent<engine::Canvas>();
    MobileResolutionHelper::AdjustCanvasScalerForDevice(canvas, 1536, 2048, 264);
    EXPECT_EQ(bare.GetComponent<engine::CanvasScaler>(), nullptr);
    // The root's own scaler is another canvas's business.
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0);
}

TEST_F(CanvasAdjusting, CanvasAdjusterWithoutCanvasWarns) {
    testsupport::LogCapture log;
    Root().AddChild("NoCanvas").AddComponent<CanvasAdjuster>();
    EXPECT_TRUE(log.Has("no canvas"));
}

TEST_F(CanvasAdjusting, CanvasAdjusterAdjustsTheCanvasItIsGiven) {
    Screen(1536, 2048, 264);
    engine::GameObject& holder = Root().AddChild("Holder", false);
    holder.AddComponent<CanvasAdjuster>().canvas = canvas;
    holder.SetActive(true);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1);
}

}  // namespace
