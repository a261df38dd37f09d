// Where things land: anchors and pivots, the canvas scaler, layout groups.
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "support/UiFixture.h"

namespace engine::testing {
namespace {

// Checks where objects land on screen after anchors, the canvas scaler, the camera or a layout
// group have placed them. The tables run as parameterised tests, one per row, with the row's name
// in the test's name. Anchors, scaling and camera mapping are read straight after they are set,
// whereas layout groups place their children only when a Frame runs or a rebuild is forced, so
// those tests do that before reading a rectangle. Expected rectangles are in pixels from the top
// left of the screen with y downwards, while anchored positions count y upwards.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    PixelRect expected;  // on a 1080 x 1920 screen, inside a 400 x 300 parent centred on it
};

class AnchorMaths : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorMaths, PlacesTheRectangleOnScreen) {
    const AnchorCase& c = GetParam();
    GameObject& parent = Child(Root(), "Parent", {0, 0}, {400, 300});  // screen x 340..740, y 810..1110
    GameObject& o = parent.AddChild("Box");
    RectTransform& t = o.transform();
    // The parent fixes what the anchors mean: 0 and 1 are its left and right edges across, its
    // bottom and top edges in height.
    t.SetAnchors(c.anchorMin, c.anchorMax);
    t.SetPivot(c.pivot);
    t.SetAnchoredPosition(c.anchoredPosition);
    t.SetSizeDelta(c.sizeDelta);
    const PixelRect r = ui::ScreenRect(o);
    EXPECT_NEAR(r.x, c.expected.x, 0.01f);
    EXPECT_NEAR(r.y, c.expected.y, 0.01f);
    EXPECT_NEAR(r.width, c.expected.width, 0.01f);
    EXPECT_NEAR(r.height, c.expected.height, 0.01f);
}

// With both anchors on one point sizeDelta is the size itself. With anchors apart it is added to
// the span between them: StretchedWithInset is 400 - 40 by 300 - 20, centred, so it starts at 340
// + 20 and 810 + 10. A positive y offset moves up, so StretchedShifted goes from 810 to 805.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorMaths,
    ::testing::Values(
        AnchorCase{"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        AnchorCase{"TopLeftPivotAtCorner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {350, 830, 100, 50}},
        AnchorCase{"BottomRightPoint", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {60, 40}, {680, 1070, 60, 40}},
        AnchorCase{"StretchedWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {360, 820, 360, 280}},
        AnchorCase{"StretchedShifted", {0, 0}, {1, 1}, {0.5f, 0.5f}, {15, 5}, {0, 0}, {355, 805, 400, 300}},
        AnchorCase{"StretchedAcrossTopBand", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {340, 810, 400, 80}},
        AnchorCase{"HalfAnchorsPivotLowerLeft", {0.5f, 0}, {1, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {540, 960, 200, 150}}),
    [](const auto& info) { return std::string(info.param.name); });

// scaleFactor is the number of screen pixels to one canvas unit, so the canvas size is the screen
// size divided by it. A match of 0 takes the scale from the width, 1 from the height.
struct ScalerCase {
    const char* name;
    int width, height;
    float match;
    float scaleFactor;
    Vec2 canvasSize;
};

class CanvasScaling : public UiFixture, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScaling, ScalesToTheScreen) {
    const ScalerCase& c = GetParam();
    Reset(c.width, c.height);
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->scaleFactor(), c.scaleFactor, 1e-4f);
    ExpectNear(canvas->size(), c.canvasSize, 0.05f);
    // Whatever the scale, the canvas covers the screen exactly.
    const PixelRect r = ui::ScreenRect(Root());
    EXPECT_NEAR(r.x, 0, 0.05f);
    EXPECT_NEAR(r.y, 0, 0.05f);
    EXPECT_NEAR(r.width, c.width, 0.05f);
    EXPECT_NEAR(r.height, c.height, 0.05f);
}

// The reference is 1080 x 1920. PortraitTabletHalfway has 1536 / 1080 = 1.4222 by width and 2048 /
// 1920 = 1.0667 by height. A match of 0.5 gives the square root of their product, 1.23168, not
// their plain average of 1.2444.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScaling,
    ::testing::Values(ScalerCase{"ReferencePhone", 1080, 1920, 0, 1, {1080, 1920}},
                      ScalerCase{"SmallPhoneByWidth", 540, 960, 0, 0.5f, {1080, 1920}},
                      ScalerCase{"TallPhoneByWidth", 1080, 2400, 0, 1, {1080, 2400}},
                      ScalerCase{"TabletByHeight", 2048, 1536, 1, 0.8f, {2560, 1920}},
                      ScalerCase{"TabletByWidth", 2048, 1536, 0, 2048.0f / 1080, {1080, 810}},
                      ScalerCase{"PortraitTabletHalfway", 1536, 2048, 0.5f, 1.23168f, {1247.08f, 1662.77f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, CanvasUnitsMapIntoTheCameraWorld) {
    // Ten world units of height: at the reference, 192 canvas units per world unit.
    GameObject& o = Child(Root(), "Dot", {192, 384}, {10, 10});
    // 192 / 192 = 1 and 384 / 192 = 2, counted from the centre, where the camera looks.
    ExpectNear(o.transform().position().XY(), {1, 2}, 1e-4f);
    // World y points up and screen y down, so the 384 is subtracted.
    ExpectNear(Camera::main().WorldToScreenPoint({1, 2}).XY(), {540 + 192, 960 - 384}, 1e-3f);
}

// One point in three spaces: viewport, where 0..1 spans the screen from its bottom left, world
// units, and pixels from the top left.
struct CameraCase {
    const char* name;
    Vec3 viewport;
    Vec2 world;
    Vec2 screen;
};

class CameraMapping : public UiFixture, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraMapping, ConvertsBetweenSpaces) {
    const CameraCase& c = GetParam();
    const Camera& cam = Camera::main();
    ExpectNear(cam.ViewportToWorldPoint(c.viewport).XY(), c.world, 1e-3f);
    ExpectNear(cam.WorldToScreenPoint(c.world).XY(), c.screen, 1e-2f);
    // Back from the pixels to the same world point, so the two conversions must undo each other.
    ExpectNear(cam.ScreenToWorldPoint(c.screen).XY(), c.world, 1e-3f);
}

// 10 world units of height make 10 x 1080 / 1920 = 5.625 of width, hence 2.8125 to each side.
// Points off the screen are not clamped: viewport x 2 is 1.5 widths right of the centre, 8.4375,
// and y -1.5 is two heights below it, -20, or 1920 x 2.5 = 4800 pixels down.
INSTANTIATE_TEST_SUITE_P(Cases, CameraMapping,
                         ::testing::Values(CameraCase{"Centre", {0.5f, 0.5f, 0}, {0, 0}, {540, 960}},
                                           CameraCase{"TopRightCorner", {1, 1, 0}, {2.8125f, 5}, {1080, 0}},
                                           CameraCase{"BottomLeftCorner", {0, 0, 0}, {-2.8125f, -5}, {0, 1920}},
                                           CameraCase{"OneScreenRight", {2, 0.5f, 0}, {8.4375f, 0}, {2160, 960}},
                                           CameraCase{"BelowTheScreen", {0.5f, -1.5f, 0}, {0, -20}, {540, 4800}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, GridPlacesTheNthChildAtRowNOverColumnsAndColumnNModColumns) {
    GameObject& gridObject = Child(Root(), "Grid", {0, 0}, {1000, 1100});
    auto& grid = gridObject.AddComponent<GridLayoutGroup>();
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 10;
    // The numbers fill the object exactly: ten cells of 90, nine gaps of 10 and 5 at either side
    // make 1000, and eleven rows make 1100 in the same way.
    grid.cellSize = {90, 90};
    grid.spacing = {10, 10};
    grid.padding = {5, 5, 5, 5};
    // The children start at 1 x 1, so a width of 90 can only have come from the grid.
    for (int i = 0; i < 110; ++i) gridObject.AddChild("Cell_" + std::to_string(i)).transform().SetSizeDelta({1, 1});
    Frame();  // layout runs in its phase
    const PixelRect frame = ui::ScreenRect(gridObject);
    for (int n : {0, 1, 9, 10, 37, 109}) {
        SCOPED_TRACE(n);
        const PixelRect r = ui::ScreenRect(*gridObject.Child(static_cast<std::size_t>(n)));
        // Cells repeat every 90 + 10 = 100. Child 37 is in column 7 of row 3, at 705 across and
        // 305 down.
        EXPECT_NEAR(r.x - frame.x, 5 + (n % 10) * 100.0f, 0.01f);
        EXPECT_NEAR(r.y - frame.y, 5 + (n / 10) * 100.0f, 0.01f);
        EXPECT_NEAR(r.width, 90, 0.01f);
    }
}

TEST_F(UiFixture, GridSkipsInactiveChildrenAndRebuildsOnDemand) {
    GameObject& gridObject = Child(Root(), "Grid", {0, 0}, {300, 300});
    auto& grid = gridObject.AddComponent<GridLayoutGroup>();
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 3;
    grid.cellSize = {100, 100};
    // The inactive child comes first on purpose: if it took a cell, First would be at 100 and not
    // at 0.
    GameObject& hidden = gridObject.AddChild("Hidden");
    hidden.SetActive(false);
    GameObject& first = gridObject.AddChild("First");
    GameObject& second = gridObject.AddChild("Second");
    // Lays out this object at once, so the positions can be read without running a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(gridObject.transform());
    const PixelRect frame = ui::ScreenRect(gridObject);
    EXPECT_NEAR(ui::ScreenRect(first).x - frame.x, 0, 0.01f);
    EXPECT_NEAR(ui::ScreenRect(second).x - frame.x, 100, 0.01f);
}

// The space left after both paddings and the gaps is shared by the cells, with one gap fewer than
// cells: (1000 - 20 - 9 x 20) / 10 = 80. A count of 0 has to give 0 and not divide by it.
struct CellFitCase {
    float available, paddingStart, paddingEnd, spacing;
    int count;
    float expected;
};

TEST(FitCellExtent, SharesTheSpaceBetweenCells) {
    const CellFitCase cases[] = {
        {330, 0, 0, 15, 3, 100},   // the documented example
        {1000, 10, 10, 20, 10, 80},
        {500, 0, 0, 0, 1, 500},
        {300, 0, 0, 10, 0, 0},     // no cells: nothing to size
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(FitCellExtent(c.available, c.paddingStart, c.paddingEnd, c.spacing, c.count), c.expected);
}

TEST_F(UiFixture, VerticalListStacksChildrenAndFitsItsContent) {
    GameObject& list = Root().AddChild("List");
    list.transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    list.transform().SetPivot({0.5f, 1});
    // The height starts at 0 and is left to the fitter. The width of 400 is what the rows are
    // stretched to.
    list.transform().SetSizeDelta({400, 0});
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    group.padding = {0, 0, 20, 20};
    group.childControlWidth = true;
    // With no forced expansion the rows keep their own heights, which the expected sums rely on.
    group.childForceExpandHeight = false;
    auto& fitter = list.AddComponent<ContentSizeFitter>();
    // The fitter takes the height the group asks for, paddings and gaps included, 210 here.
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (float h : {50.0f, 70.0f, 30.0f}) list.AddChild("Row").transform().SetSizeDelta({10, h});
    Frame();
    EXPECT_NEAR(list.transform().rect().height, 20 + 50 + 10 + 70 + 10 + 30 + 20, 0.01f);
    const PixelRect third = ui::ScreenRect(*list.Child(2));
    // The list hangs from the top edge of the screen, so screen y is already the distance from the
    // list's top: 160 for the third row.
    EXPECT_NEAR(third.y, 20 + 50 + 10 + 70 + 10, 0.01f);
    EXPECT_NEAR(third.width, 400, 0.01f);
}

TEST_F(UiFixture, HorizontalRowAlignsChildrenInTheMiddle) {
    GameObject& row = Child(Root(), "Row", {0, 0}, {600, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 20;
    // Forced expansion would share the spare 260 among the items, and there would be nothing left
    // to centre.
    group.childForceExpandWidth = false;
    group.childAlignment = TextAnchor::MiddleCenter;
    for (int i = 0; i < 3; ++i) row.AddChild("Item").transform().SetSizeDelta({100, 40});
    Frame();
    const PixelRect frame = ui::ScreenRect(row);
    // 3 x 100 + 2 x 20 = 340 wide, centred: starts 130 in; 30 from the top.
    EXPECT_NEAR(ui::ScreenRect(*row.Child(0)).x - frame.x, 130, 0.01f);
    // Two steps of 100 + 20 after the first item: 130 + 240 = 370.
    EXPECT_NEAR(ui::ScreenRect(*row.Child(2)).x - frame.x, 370, 0.01f);
    EXPECT_NEAR(ui::ScreenRect(*row.Child(1)).y - frame.y, 30, 0.01f);
}

}  // namespace
}  // namespace engine::testing
