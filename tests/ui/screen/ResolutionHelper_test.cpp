// Screen pixels, camera units and safe-area anchors.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ScreenFixture.h"
#include "engine/ui/Camera.h"
#include "ui/screen/ResolutionHelper.h"

namespace {

using Start = ResolutionHelper::HeightStart;

// Checks ResolutionHelper's conversions between screen pixels, camera units and safe-area anchors.
// Each camera case sets a screen size and an orthographic camera, then compares widths, bounds,
// offsets and sizes with numbers worked out by hand. The safe-area tests use the fixture's canvas
// and measure the band left above the safe area.
struct CameraCase {
    const char* name;
    int width, height;
    // `size` is half the height the camera shows, so a size of 5 shows 10 units from bottom to
    // top.
    float size, cameraY;
    // The shown height times the screen's aspect ratio: 10 x 1080 / 1920 = 5.625.
    float widthInUnits;
    float unitsFor192PixelsHigh, unitsFor540PixelsWide;
    // In every row `size` minus `cameraY` is 5; taking 2 off gives 3 and adding 2 gives 7.
    float offsetOf2FromTop, offsetOf2FromBottom;
    float sizeShowing11Units;  // OrtographicSizeByReferenceWidth(11.25)
};
void PrintTo(const CameraCase& c, std::ostream* out) { *out << c.name; }

class CameraTest : public screentest::ScreenTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraTest, ConvertsBetweenPixelsAndUnits) {
    const CameraCase& c = GetParam();
    Screen(c.width, c.height);
    engine::Camera& camera = engine::Camera::main();
    // Set on the main camera, because the calls further down that pass no camera fall back to it.
    camera.SetOrthographicSize(c.size);
    camera.SetPosition({0, c.cameraY});
    EXPECT_NEAR(ResolutionHelper::CameraWidthInUnits(camera), c.widthInUnits, 1e-3f);
    EXPECT_NEAR(ResolutionHelper::CameraBoundX(camera), c.widthInUnits / 2, 1e-3f);
    EXPECT_FLOAT_EQ(ResolutionHelper::CameraHeightInUnits(camera), 2 * c.size);
    EXPECT_FLOAT_EQ(ResolutionHelper::CameraBoundY(camera), c.size);
    // Bounds are centred on the camera and ignore its position: with cameraY at 1 and a size of 6,
    // y is still -6.
    const engine::Rect bounds = ResolutionHelper::CameraBounds(camera);
    EXPECT_NEAR(bounds.x, -c.widthInUnits / 2, 1e-3f);
    EXPECT_FLOAT_EQ(bounds.y, -c.size);
    EXPECT_NEAR(bounds.width, c.widthInUnits, 1e-3f);
    EXPECT_FLOAT_EQ(bounds.height, 2 * c.size);
    // No camera given: the main one.
    EXPECT_NEAR(ResolutionHelper::HeightPixelToUnit(192), c.unitsFor192PixelsHigh, 1e-3f);
    EXPECT_NEAR(ResolutionHelper::WidthPixelToUnit(540), c.unitsFor540PixelsWide, 1e-3f);
    EXPECT_NEAR(ResolutionHelper::HeightOffsetFromPoint(2, Start::FromTop), c.offsetOf2FromTop, 1e-4f);
    EXPECT_NEAR(ResolutionHelper::HeightOffsetFromPoint(2, Start::FromBottom), c.offsetOf2FromBottom, 1e-4f);
    EXPECT_NEAR(ResolutionHelper::OrtographicSizeByReferenceWidth(11.25f, camera), c.sizeShowing11Units, 1e-3f);
}

// The last column is half the height that goes with a width of 11.25: 11.25 x 1920 / 1080 / 2 =
// 10, and 12.5 on the taller phone.
INSTANTIATE_TEST_SUITE_P(
    Screens, CameraTest,
    ::testing::Values(CameraCase{"ReferencePhone", 1080, 1920, 5, 0, 5.625f, 1, 2.8125f, 3, 7, 10},
                      CameraCase{"Landscape", 1920, 1080, 5, 0, 17.7778f, 1.7778f, 5, 3, 7, 3.1641f},
                      CameraCase{"TallPhoneRaisedCamera", 1080, 2400, 6, 1, 5.4f, 0.96f, 2.7f, 3, 7, 12.5f}),
    [](const auto& info) { return std::string(info.param.name); });

class SafeAreaMaths : public screentest::ScreenTest {};

TEST_F(SafeAreaMaths, MeasuresTheBandAboveTheSafeArea) {
    Screen(1080, 2400, engine::Display::kDefaultDpi, engine::SafeAreaInsets{0, 120, 0, 60});
    engine::testing::ExpectNear(ResolutionHelper::SafeAreaAnchorMin(*canvas), {0, 0.025f}, 1e-6f);
    engine::testing::ExpectNear(ResolutionHelper::SafeAreaAnchorMax(*canvas), {1, 0.95f}, 1e-6f);
    // (1 - 0.95) x 10 x 100 reference pixels per unit.
    EXPECT_NEAR(ResolutionHelper::DistanceFromSafeArea(*canvas), 50, 1e-3f);
    // The band scales with this value: 0.05 x 10 x 192 = 96.
    canvas->SetReferencePixelsPerUnit(192);
    EXPECT_NEAR(ResolutionHelper::DistanceFromSafeArea(*canvas), 96, 1e-3f);
}

// Without insets the upper anchor is 1, so the band is 0.
TEST_F(SafeAreaMaths, WholeScreenLeavesNoBand) {
    EXPECT_FLOAT_EQ(ResolutionHelper::DistanceFromSafeArea(*canvas), 0);
}

}  // namespace
