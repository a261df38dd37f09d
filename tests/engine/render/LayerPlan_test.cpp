// Which batches may live in a cached layer: only where drawing them first
// cannot change the picture.
#include "engine/render/LayerPlan.h"

#include <gtest/gtest.h>

namespace engine::layers {
namespace {

struct Box {
    float x, y, w, h;
    int texture = 0;  // different numbers never merge into one batch
};

DrawList List(const std::vector<Box>& boxes) {
    DrawList list;
    for (const Box& b : boxes) {
        TextureKey key;
        key.kind = TextureKind::Circle;
        key.a = key.b = b.texture;
        const Vec2 corners[4] = {{b.x, b.y}, {b.x + b.w, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}};
        list.AddQuad(key, std::nullopt, corners, {1, 1, 1, 1});
    }
    return list;
}

TEST(LayerPlan, StableBatchesLeaveOutWhatMustBeDrawnOverAChange) {
    const Box back{0, 0, 100, 100, 1}, moving{10, 10, 10, 10, 2}, over{12, 12, 5, 5, 3}, away{60, 60, 10, 10, 4};
    Box moved = moving;
    moved.x = 30;
    struct Case {
        const char* what;
        std::vector<Box> previous, current;
        BatchSet stable;
    } const cases[] = {
        {"nothing changed", {back, moving, over, away}, {back, moving, over, away}, {1, 1, 1, 1}},
        {"a batch moved: what lies over it is drawn after it", {back, moving, over, away}, {back, moved, over, away}, {1, 0, 1, 1}},
        {"a batch moved under a later one", {back, moved, over, away}, {back, moving, over, away}, {1, 0, 0, 1}},
        {"a batch came: the rest match from the end", {back, over, away}, {back, moved, over, away}, {1, 0, 1, 1}},
        {"a batch went", {back, moved, over, away}, {back, over, away}, {1, 1, 1}},
        {"no frame before", {}, {back, away}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StableBatches(List(c.current), List(c.previous)), c.stable);
    }
}

TEST(LayerPlan, BatchesOnTheRecentPathOfAChangeStayOut) {
    const DrawList list = List({{0, 0, 100, 100, 1}, {10, 10, 10, 10, 2}, {40, 12, 5, 5, 3}, {60, 60, 10, 10, 4}});
    Changes recent;
    recent.places = {{PixelRect{10, 10, 40, 10}, 1}};  // the bar went as far as x = 50
    EXPECT_EQ(StableBatches(list, list, recent), (BatchSet{1, 1, 0, 1}));
    EXPECT_EQ(StableBatches(list, list), (BatchSet{1, 1, 1, 1}));
    // A change drawn after the letter (a label over the table) does not keep it out.
    recent.places = {{PixelRect{10, 10, 40, 10}, 3}};
    EXPECT_EQ(StableBatches(list, list, recent), (BatchSet{1, 1, 1, 1}));
}

TEST(LayerPlan, FarApartChangesKeepOnlyWhatLiesOverEachOut) {
    // A bar moving along a row, a label changing above the table and a
    // banner appearing below it: the table's other rows stay in the layer.
    const Box back{0, 0, 100, 100, 1}, bar{10, 40, 10, 10, 2}, rowLetter{30, 42, 5, 5, 3}, otherRow{30, 70, 5, 5, 4},
        label{20, 5, 30, 8, 5}, banner{0, 92, 100, 8, 6};
    Box movedBar = bar, longerLabel = label;
    movedBar.x = 25;
    longerLabel.w = 40;
    const DrawList before = List({back, bar, rowLetter, otherRow, label});
    const DrawList after = List({back, movedBar, rowLetter, otherRow, longerLabel, banner});
    Changes recent = ChangesSince(after, before);
    ASSERT_GE(recent.places.size(), 3u) << "three separate places";
    EXPECT_EQ(StableBatches(after, after, recent), (BatchSet{1, 1, 0, 1, 1, 1}));
    // Places that come to overlap become one, with the earlier first change.
    AddPlace(recent.places, {PixelRect{0, 0, 100, 60}, 0});
    EXPECT_EQ(StableBatches(after, after, recent), (BatchSet{1, 0, 0, 1, 0, 1}));
}

TEST(LayerPlan, ABatchIsFoundAFewPlacesAwayWhenBatchesCameInTwoPlaces) {
    const Box back{0, 0, 100, 100, 1}, a{10, 10, 5, 5, 2}, b{30, 10, 5, 5, 3}, c{50, 10, 5, 5, 4}, bar{10, 50, 30, 5, 5},
        banner{0, 90, 100, 10, 6}, label{0, 80, 20, 5, 7};
    // A bar came after the background and a banner and a label at the end:
    // neither the same place nor the same place from the end matches b and c.
    const DrawList previous = List({back, a, b, c});
    const DrawList current = List({back, bar, a, b, c, banner, label});
    EXPECT_EQ(StableBatches(current, previous), (BatchSet{1, 0, 1, 1, 1, 0, 0}));
}

TEST(LayerPlan, ALayerHoldsOnlyWhileItsBatchesAreThereAndNothingIsDrawnUnderThem) {
    const Box back{0, 0, 100, 100, 1}, bar{10, 10, 10, 10, 2}, letter{40, 12, 5, 5, 3}, away{60, 60, 10, 10, 4};
    const DrawList layerFrame = List({back, bar, letter, away});
    const BatchSet set{1, 0, 1, 1};
    Box longBar = bar;
    longBar.w = 40;  // now under the letter
    struct Case {
        const char* what;
        std::vector<Box> current;
        std::optional<BatchSet> holds;
    } const cases[] = {
        {"the same frame", {back, bar, letter, away}, BatchSet{1, 0, 1, 1}},
        {"the bar moved clear of the letter", {back, {20, 10, 10, 10, 2}, letter, away}, BatchSet{1, 0, 1, 1}},
        {"the bar reaches under the letter", {back, longBar, letter, away}, std::nullopt},
        {"a batch came before the letter", {back, bar, {80, 5, 5, 5, 5}, letter, away}, BatchSet{1, 0, 0, 1, 1}},
        {"a layer batch is gone", {back, bar, away}, std::nullopt},
        {"a layer batch changed", {back, bar, letter, {61, 60, 10, 10, 4}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LayerHolds(List(c.current), layerFrame, set), c.holds);
    }
    EXPECT_EQ(LayerHolds(layerFrame, layerFrame, BatchSet{0, 0, 0, 0}), std::nullopt) << "an empty layer holds nothing";
}

TEST(LayerPlan, BoundsCoverTheSnappedPixelsAndTheClip) {
    DrawList list;
    const Vec2 corners[4] = {{10.4f, 20.6f}, {30.2f, 20.6f}, {30.2f, 40.5f}, {10.4f, 40.5f}};
    list.AddQuad({}, std::nullopt, corners, {1, 1, 1, 1});
    list.AddQuad({}, PixelRect{0, 0, 20, 30}, corners, {1, 0, 0, 1});
    list.AddQuad({}, PixelRect{200, 200, 5, 5}, corners, {0, 1, 0, 1});
    const std::optional<PixelRect> whole = Bounds(list, 0);
    ASSERT_TRUE(whole);
    EXPECT_LE(whole->x, 10);
    EXPECT_LE(whole->y, 20);
    EXPECT_GE(whole->x + whole->width, 31);
    EXPECT_GE(whole->y + whole->height, 41);
    const std::optional<PixelRect> clipped = Bounds(list, 1);
    ASSERT_TRUE(clipped);
    EXPECT_LE(clipped->x + clipped->width, 21);
    EXPECT_EQ(Bounds(list, 2), std::nullopt) << "clipped away";
}

}  // namespace
}  // namespace engine::layers
