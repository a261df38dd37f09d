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
    float expected;      // canvas units
};
void PrintTo(const SpaceCase& c, std::ostream* out) { *out << c.name; }

class BottomSpaceTest : public screentest::ScreenTest {
protected:
    BottomSpaceCalulcator& Calculator() {
        return Root().AddChild("BannerManager").AddComponent<BottomSpaceCalulcator>();
    }
};

class BottomSpaceCaseTest : public BottomSpaceTest, public ::testing::WithParamInterface<SpaceCase> {};

// The answer is in canvas units, the layout's own (the banner check compares
// it with 100 of them), whatever the screen's pixels and the canvas's
// pixels per unit for sprites.
TEST_P(BottomSpaceCaseTest, MeasuresFromTheBottomCentreInCanvasUnits) {
    const SpaceCase& c = GetParam();
    for (const float spritePixelsPerUnit : {100.0f, 192.0f}) {
        SCOPED_TRACE(spritePixelsPerUnit);
        Screen(c.width, c.height);
        canvas->SetReferencePixelsPerUnit(spritePixelsPerUnit);
        engine::GameObject& table = Child(Root(), "Grid", c.tablePosition, {900, c.tableHeight});
        BottomSpaceCalulcator& calculator = Calculator();
        calculator.SetLetterTable(&table.transform());
        EXPECT_NEAR(calculator.GetAvailableSpaceFromBottom(), c.expected, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BottomSpaceCaseTest,
    ::testing::Values(
        // 960 units from the centre to the bottom edge.
        SpaceCase{"TableBelowCentre", 1080, 1920, {0, -192}, 300, 768 - 300},
        SpaceCase{"TableAtCentre", 1080, 1920, {0, 0}, 600, 960 - 600},
        // The same canvas on half the pixels: the same answer.
        SpaceCase{"HalfSizeScreen", 540, 960, {0, -192}, 300, 768 - 300},
        // 576 to the side and 768 up make 960.
        SpaceCase{"TableOffToTheSide", 1080, 1920, {576, -192}, 300, 960 - 300},
        // A taller phone is a taller canvas: the bottom is further away.
        SpaceCase{"TallPhone", 1080, 2400, {0, 0}, 600, 1200 - 600},
        SpaceCase{"TableOverTheBottom", 1080, 1920, {0, -800}, 300, 160 - 300}),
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
