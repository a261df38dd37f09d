// The software renderer's layer of unchanging batches and its fills: the
// pictures must be the ones drawing every batch would give.
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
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
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(renderer.width() * renderer.height()));
    SDL_RenderReadPixels(renderer.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), renderer.width() * 4);
    return pixels;
}

class LayerTest : public ::testing::Test {
protected:
    void SetUp() override { Make(kWidth, kHeight); }
    void Make(int width, int height) {
        layered_ = OffscreenRenderer::Create(width, height);
        plain_ = OffscreenRenderer::Create(width, height);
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
    const long builds = layered_->layerBuilds(), mends = layered_->layerRepairs();
    Draw(Frame(20, red));
    EXPECT_EQ(layered_->layeredBatches(), 4) << "the bar moved under letters of the layer: mended where they were";
    EXPECT_EQ(layered_->layerRepairs(), mends + 1);
    EXPECT_EQ(layered_->layerBuilds(), builds);
}

// A picture of `w` x `h` pixels of every colour and alpha, so a sample off
// by a texel shows.
std::shared_ptr<Texture2D> Noise(int w, int h) {
    auto texture = std::make_shared<Texture2D>(w, h);
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            texture->SetPixel(x, y, {((seed >> 8) & 255) / 255.0f, ((seed >> 16) & 255) / 255.0f, ((seed >> 24) & 255) / 255.0f,
                                     (128 + ((seed >> 4) & 127)) / 255.0f});
        }
    return texture;
}

// A background made for a smaller screen, stretched over the whole one,
// the frame's tiles, bar and letters over it, and a banner that comes at
// the end of the list after a while.
constexpr int kLargeWidth = 320, kLargeHeight = 240;  // large enough to be scaled once
DrawList StretchedFrame(const std::shared_ptr<Texture2D>& background, float barX, bool banner) {
    DrawList list;
    TextureKey key;
    key.kind = TextureKind::Bitmap;
    key.bitmap = background;
    AddRect(list, 0, 0, kLargeWidth, kLargeHeight, {1, 0.9f, 0.8f, 0.9f}, key);
    const DrawList rest = Frame(barX);
    for (std::size_t b = 1; b < rest.batches().size(); ++b) {
        const DrawBatch& batch = rest.batches()[b];
        list.Add(batch.texture, batch.clip, rest.vertices().data() + batch.firstVertex, batch.vertexCount,
                 rest.indices().data() + batch.firstIndex, batch.indexCount);
    }
    if (banner) AddRect(list, 0, 200, kLargeWidth, 30, {0.2f, 0.2f, 0.2f, 0.8f});
    return list;
}

TEST_F(LayerTest, ASteadyDragOverAStretchedBackgroundKeepsTheLayerAndMendsIt) {
    Make(kLargeWidth, kLargeHeight);
    const auto background = Noise(kLargeWidth / 2 + 3, kLargeHeight / 2 + 1);
    // Warm up: the layer is drawn once.
    for (float x : {10.0f, 12.0f, 14.0f}) Draw(StretchedFrame(background, x, false));
    ASSERT_GT(layered_->layeredBatches(), 0);
    const long builds = layered_->layerBuilds();
    // Back and forth under the letters, with a banner coming midway: the
    // layer is mended where letters and the banner join or leave it, never
    // drawn whole, and every frame is the picture drawing every batch gives.
    for (int frame = 0; frame < 90; ++frame) {
        const float x = 10.0f + static_cast<float>((frame * 7) % 70);
        SCOPED_TRACE(frame);
        Draw(StretchedFrame(background, x, frame >= 40));
        EXPECT_GT(layered_->layeredBatches(), 0);
    }
    EXPECT_EQ(layered_->layerBuilds(), builds);
    EXPECT_GT(layered_->layerRepairs(), 0);
}

TEST(Prescaled, AStretchedTranslucentBitmapIsThePictureSdlDrawsDirectly) {
    // The renderer scales a large stretched texture once and copies it; the
    // picture must be SDL's own scaled, blended and modulated copy.
    constexpr int w = 300, h = 260;
    const auto picture = Noise(97, 83);
    for (const Color tint : {Color{1, 1, 1, 1}, Color{0.7f, 0.5f, 0.9f, 0.6f}}) {
        auto ours = OffscreenRenderer::Create(w, h);
        ASSERT_TRUE(ours);
        DrawList list;
        TextureKey key;
        key.kind = TextureKind::Bitmap;
        key.bitmap = picture;
        AddRect(list, 5, 7, 280, 240, tint, key);
        for (int frame = 0; frame < 2; ++frame) ours->Render(list, {0.1f, 0.2f, 0.3f, 1});

        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* direct = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(direct, nullptr);
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture->pixels().data()), 97, 83,
                                                                 32, 97 * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(direct, source);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255.0f)); };
        SDL_SetTextureColorMod(texture, byte(tint.r), byte(tint.g), byte(tint.b));
        SDL_SetTextureAlphaMod(texture, byte(tint.a));
        SDL_SetRenderDrawColor(direct, byte(0.1f), byte(0.2f), byte(0.3f), 255);
        SDL_RenderClear(direct);
        const SDL_Rect dst{5, 7, 280, 240};
        SDL_RenderCopy(direct, texture, nullptr, &dst);
        std::vector<std::uint32_t> expected(static_cast<std::size_t>(w * h)), actual(expected.size());
        SDL_RenderReadPixels(direct, nullptr, SDL_PIXELFORMAT_ARGB8888, expected.data(), w * 4);
        SDL_RenderReadPixels(ours->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, actual.data(), w * 4);
        EXPECT_EQ(actual, expected) << "tint alpha " << tint.a;
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(source);
        SDL_DestroyRenderer(direct);
        SDL_FreeSurface(surface);
    }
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
