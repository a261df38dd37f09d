// The software renderer's layer of unchanging batches and its fills: the
// pictures must be the ones drawing every batch would give.
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ShapeRaster.h"

namespace engine {
namespace {

constexpr int kWidth = 120, kHeight = 90;

void AddRect(DrawList& list, float x, float y, float w, float h, Color color, const TextureKey& key = {},
             std::optional<PixelRect> clip = std::nullopt) {
    const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    list.AddQuad(key, clip, corners, color);
}

// A rounded panel as the interface draws it: nine upright slices of a
// RoundedCorners texture of radius r, the middle ones stretched.
void AddPanel(DrawList& list, float x, float y, float w, float h, int r, Color color) {
    TextureKey key;
    key.kind = TextureKind::RoundedCorners;
    key.a = r;
    const float n = 2.0f * r + 2.0f;
    const float xs[4] = {x, x + r, x + w - r, x + w};
    const float ys[4] = {y, y + r, y + h - r, y + h};
    const float us[4] = {0, r / n, (r + 2) / n, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Vec2 corners[4] = {{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
            list.AddQuad(key, std::nullopt, corners, color, {us[i], us[j]}, {us[i + 1], us[j + 1]});
        }
}

// Background, a translucent panel and tiles that stay; a bar at `barX` that
// moves over the tiles; letters over the tiles, drawn over the bar; a
// clipped strip away from it all (six batches). `panel` changes the panel's colour.
DrawList Frame(float barX, Color panel = {0.2f, 0.6f, 0.3f, 0.7f}) {
    DrawList list;
    AddRect(list, 0, 0, kWidth, kHeight, {0.9f, 0.9f, 0.8f, 1});
    AddPanel(list, 10, 8, 100, 50, 9, panel);
    TextureKey tile;
    tile.kind = TextureKind::Circle;
    tile.a = tile.b = 14;
    for (int i = 0; i < 5; ++i) AddRect(list, 15.0f + 18 * i, 20, 14, 14, {0.1f * i, 0.3f, 0.9f, 0.8f}, tile);
    AddRect(list, barX, 22, 30, 10, {1, 0.4f, 0.1f, 0.6f});
    TextureKey letter;
    letter.kind = TextureKind::Star;
    letter.a = letter.b = 8;
    for (int i = 0; i < 5; ++i) AddRect(list, 18.0f + 18 * i, 23, 8, 8, {0.1f, 0.1f, 0.1f, 1}, letter);
    AddRect(list, 0, 70, kWidth, 12, {0.3f, 0.1f, 0.5f, 0.5f}, {}, PixelRect{20, 0, 60, kHeight});
    return list;
}

std::vector<std::uint32_t> Pixels(SdlRenderer& renderer) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth * kHeight));
    SDL_RenderReadPixels(renderer.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
    return pixels;
}

class LayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        layered_ = OffscreenRenderer::Create(kWidth, kHeight);
        plain_ = OffscreenRenderer::Create(kWidth, kHeight);
        ASSERT_TRUE(layered_ && plain_);
        plain_->SetLayerCaching(false);
    }
    // Draws the frame with both renderers; the pictures must match exactly.
    void Draw(const DrawList& list, Color clear = {0, 0, 0, 1}) {
        layered_->Render(list, clear);
        plain_->Render(list, clear);
        ASSERT_EQ(Pixels(*layered_), Pixels(*plain_));
    }
    std::unique_ptr<OffscreenRenderer> layered_, plain_;
};

TEST_F(LayerTest, ADragKeepsWhatStaysInTheLayerAndDrawsTheSamePicture) {
    // In the layer while the bar moves: background, panel, tiles (before the
    // bar) and the strip (away from it); the letters over its path are drawn.
    const Color red{0.8f, 0.1f, 0.1f, 0.5f};
    struct Step {
        const char* what;
        DrawList list;
        int fromLayer;  // batches the frame took from the layer
    } steps[] = {
        {"first frame: nothing to compare with", Frame(10), 0},
        {"second: the same batches once", Frame(20), 0},
        {"third: twice running, the layer is drawn", Frame(30), 4},
        {"the bar moves on", Frame(40), 4},
        {"the bar moves back", Frame(12), 4},
        {"the panel changes: drawn whole", Frame(50, red), 0},
        {"new panel once", Frame(60, red), 0},
        {"the layer is drawn again with the new panel", Frame(70, red), 4},
        {"the bar stops: the layer does not chase one more batch", Frame(70, red), 4},
    };
    for (Step& step : steps) {
        SCOPED_TRACE(step.what);
        Draw(step.list);
        EXPECT_EQ(layered_->layeredBatches(), step.fromLayer);
    }
    // Still for a while: once the bar's path has cooled down the layer takes every batch.
    for (int frame = 0; frame < 120; ++frame) Draw(Frame(70, red));
    EXPECT_EQ(layered_->layeredBatches(), 6);
    Draw(Frame(20, red));
    EXPECT_EQ(layered_->layeredBatches(), 0) << "the bar moved under letters of the layer";
}

TEST_F(LayerTest, AnotherClearColourRedrawsTheLayerAndAShakeDrawsEveryBatch) {
    for (float x : {10.0f, 20.0f, 30.0f}) Draw(Frame(x));
    ASSERT_GT(layered_->layeredBatches(), 0);
    const long builds = layered_->layerBuilds();
    Draw(Frame(40), {0.5f, 0, 0, 1});
    EXPECT_EQ(layered_->layerBuilds(), builds + 1) << "the layer holds the clear colour under its batches";
    layered_->SetFrameOffset(3, -2);
    plain_->SetFrameOffset(3, -2);
    for (float x : {50.0f, 60.0f, 70.0f}) {
        Draw(Frame(x), {0.5f, 0, 0, 1});
        EXPECT_EQ(layered_->layeredBatches(), 0) << "a shaken picture is drawn whole";
    }
    layered_->SetFrameOffset(0, 0);
    plain_->SetFrameOffset(0, 0);
    for (float x : {80.0f, 90.0f}) Draw(Frame(x), {0.5f, 0, 0, 1});
    EXPECT_GT(layered_->layeredBatches(), 0);
}

TEST_F(LayerTest, ACachedTextureDroppedMidwayStillDrawsTheSamePicture) {
    for (float x : {10.0f, 20.0f, 30.0f}) Draw(Frame(x));
    const long builds = layered_->layerBuilds();
    layered_->ClearCache();  // as after the window's renderer was reset
    for (float x : {40.0f, 50.0f, 60.0f}) Draw(Frame(x));
    EXPECT_GT(layered_->layeredBatches(), 0);
    EXPECT_EQ(layered_->layerBuilds(), builds + 1);
}

TEST_F(LayerTest, TexturesLeftUnusedAreDroppedButNotThoseUnderTheLayer) {
    // A texture drawn once (a size passed through in an animation) ...
    DrawList once = Frame(10);
    TextureKey passing;
    passing.kind = TextureKind::Star;
    passing.a = passing.b = 31;
    AddRect(once, 100, 80, 10, 10, {1, 1, 1, 1}, passing);
    Draw(once);
    const int withPassing = layered_->stats().cachedTextures;
    // ... is gone after a few hundred frames; the panel, tiles and letters,
    // drawn from the layer all that time, keep theirs.
    for (int frame = 0; frame < 2 * static_cast<int>(SdlRenderer::kIdleSweepFrames); ++frame)
        Draw(Frame(frame % 2 == 0 ? 30.0f : 40.0f));
    EXPECT_EQ(layered_->stats().cachedTextures, withPassing - 1);
}

TEST(RoundedPanelFill, TheMiddleRowsAndColumnsOfTheRoundedSquareAreOpaque) {
    // The renderer fills those slices instead of copying them: that is only
    // right while every texel there is opaque white.
    for (int radius : {1, 2, 5, 9, 19, 34}) {
        SCOPED_TRACE(radius);
        SDL_Surface* square = RasterRoundedRect(2 * radius + 2, 2 * radius + 2, static_cast<float>(radius));
        ASSERT_NE(square, nullptr);
        for (int y = 0; y < square->h; ++y)
            for (int x = 0; x < square->w; ++x) {
                const bool cross = (x >= radius && x < radius + 2) || (y >= radius && y < radius + 2);
                if (!cross) continue;
                const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(square->pixels) +
                                                                          y * square->pitch);
                ASSERT_EQ(row[x], 0xFFFFFFFFu) << x << "," << y;
            }
        SDL_FreeSurface(square);
    }
}

TEST(RoundedPanelFill, TheMiddleOfATranslucentPanelIsTheBlendedColour) {
    auto renderer = OffscreenRenderer::Create(kWidth, kHeight);
    ASSERT_TRUE(renderer);
    DrawList list;
    AddRect(list, 0, 0, kWidth, kHeight, {0, 0, 1, 1});
    AddPanel(list, 10, 10, 100, 70, 8, {1, 0, 0, 0.5f});
    renderer->Render(list, {0, 0, 0, 1});
    const std::vector<std::uint32_t> pixels = Pixels(*renderer);
    auto channel = [&](int x, int y, int shift) { return static_cast<int>((pixels[static_cast<std::size_t>(y * kWidth + x)] >> shift) & 0xFF); };
    // The middle, a point on each straight edge, and just inside the corners' curve.
    for (auto [x, y] : {std::pair{60, 45}, std::pair{60, 10}, std::pair{10, 45}, std::pair{109, 45}, std::pair{60, 79},
                        std::pair{20, 20}, std::pair{100, 70}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_NEAR(channel(x, y, 16), 128, 2);  // red half over blue
        EXPECT_NEAR(channel(x, y, 8), 0, 1);
        EXPECT_NEAR(channel(x, y, 0), 127, 2);
    }
    EXPECT_EQ(channel(10, 10, 16), 0) << "the rounded corner leaves the very corner blue";
    EXPECT_EQ(channel(10, 10, 0), 255);
}

}  // namespace
}  // namespace engine
