// Free space under the letter table, for the banner.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ScreenFixture.h"
#include "support/LogCapture.h"
#include "ui/screen/BottomSpaceCalulcator.h"

namespace {

using engine::Vec2;

struct SpaceCase {
    const char* name;
    int width, height;
    Vec2 tablePosition;  // canvas units from the canvas centre
    float tableHeight;
    float referencePixelsPerUnit;
    float expected;
};
void PrintTo(const SpaceCase& c, std::ostream* out) { *out << c.name; }

class BottomSpaceTest : public screentest::ScreenTest {
protected:
    BottomSpaceCalulcator& Calculator() {
        return Root().AddChild("BannerManager").AddComponent<BottomSpaceCalulcator>();
    }
};

class BottomSpaceCaseTest : public BottomSpaceTest, public ::testing::WithParamInterface<SpaceCase> {};

// On the 1080 x 1920 reference a world unit is 192 canvas units and the
// screen's bottom centre is the world point (0, -5).
TEST_P(BottomSpaceCaseTest, MeasuresFromTheBottomCentre) {
    const SpaceCase& c = GetParam();
    Screen(c.width, c.height);
    canvas->SetReferencePixelsPerUnit(c.referencePixelsPerUnit);
    engine::GameObject& table = Child(Root(), "Grid", c.tablePosition, {900, c.tableHeight});
    BottomSpaceCalulcator& calculator = Calculator();
    calculator.SetLetterTable(&table.transform());
    EXPECT_NEAR(calculator.GetAvailableSpaceFromBottom(), c.expected, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BottomSpaceCaseTest,
    ::testing::Values(
        // One world unit below the centre: 4 units from the bottom, x 100 - 300.
        SpaceCase{"TableBelowCentre", 1080, 1920, {0, -192}, 300, 100, 100},
        SpaceCase{"TableAtCentre", 1080, 1920, {0, 0}, 600, 100, -100},
        // With 192 reference pixels per unit the answer is in canvas units: 960 - 600.
        SpaceCase{"CanvasUnitsPerWorldUnit", 1080, 1920, {0, 0}, 600, 192, 360},
        // 3 units to the side and 4 up make 5.
        SpaceCase{"TableOffToTheSide", 1080, 1920, {576, -192}, 300, 100, 200},
        // A taller screen puts the bottom further away in canvas units, the same 5 world units.
        SpaceCase{"TallPhone", 1080, 2400, {0, 0}, 600, 100, -100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BottomSpaceTest, WithoutTableIsZeroAndReported) {
    testsupport::LogCapture log;
    EXPECT_EQ(Calculator().GetAvailableSpaceFromBottom(), 0);
    EXPECT_TRUE(log.Has("no letter table"));
}

TEST_F(BottomSpaceTest, WithoutCanvasIsZeroAndReported) {
    BottomSpaceCalulcator& calculator = Calculator();
    calculator.SetLetterTable(&Child(Root(), "Grid", {0, 0}, {900, 900}).transform());
    canvas->SetEnabled(false);
    testsupport::LogCapture log;
    EXPECT_EQ(calculator.GetAvailableSpaceFromBottom(), 0);
    EXPECT_TRUE(log.Has("no canvas"));
}

TEST_F(BottomSpaceTest, DestroyedTableCountsAsNone) {
    BottomSpaceCalulcator& calculator = Calculator();
    engine::GameObject& table = Child(Root(), "Grid", {0, 0}, {900, 900});
    calculator.SetLetterTable(&table.transform());
    engine::DestroyImmediate(&table);
    testsupport::LogCapture log;
    EXPECT_EQ(calculator.GetAvailableSpaceFromBottom(), 0);
    EXPECT_TRUE(log.Has("no letter table"));
}

}  // namespace
