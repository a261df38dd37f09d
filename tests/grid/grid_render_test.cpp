// What the grid looks like: a shipped 10 x 11 level rendered headless, its
// letters solid and centred in evenly spaced cells. With LETTERLOOM_DOCS_DIR
// set, the picture (with a few sample bars in the palette's colours) is also
// written there as grid-10x11.png.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"
#include "grid/CellManager.h"
#include "grid/LevelColorPallet.h"
#include "puzzle/LevelWord.h"
#include "support/Picture.h"
#include "support/GridTestScene.h"

using testsupport::Picture;
using testsupport::Rgb;

namespace {

using engine::Vec2;


// The letters' colour (0.17, 0.16, 0.29) by the same weights.
constexpr double kInkBrightness = 0.2126 * 0.17 + 0.7152 * 0.16 + 0.0722 * 0.29;

struct Ink {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    double darkest = 1;
    bool found() const { return maxX >= 0; }
    Vec2 centre() const { return {(minX + maxX + 1) * 0.5f, (minY + maxY + 1) * 0.5f}; }
};

// The dark pixels inside a screen rectangle: the letter.
Ink InkIn(const Picture& picture, const engine::PixelRect& r) {
    Ink ink;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            const double b = picture.Brightness(x, y);
            ink.darkest = std::min(ink.darkest, b);
            if (b > 0.5) continue;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        }
    return ink;
}

class GridRender : public testsupport::GridSceneTest {
protected:
    void SetUp() override {
        GridSceneTest::SetUp();
        level = testsupport::LevelFromResource("Levels/Production/EN/Level_100");
        ASSERT_TRUE(level.Table);
        ASSERT_EQ(level.Table->Rows(), 10);
        ASSERT_EQ(level.Table->Columns(), 11);
        Load(level);
    }

    // Sample bars over a few listed words, as the selection bar will draw them:
    // under the letters, one palette colour each.
    void DrawSampleBars() {
        const auto& colours = LevelColorPallet::Load().colorsPallet;
        const float thickness = scene.layout->cellSize.x * 0.8f;
        std::size_t n = 0;
        for (const LevelWord& word : level.Words) {
            if (word.Availability == WordStatus::Hidden || word.CoordinatesdInGrid.size() < 2) continue;
            const auto& c = word.CoordinatesdInGrid;
            const Vec2 a = scene.Cell(int(c.front().x), int(c.front().y))->transform().localPosition().XY();
            const Vec2 b = scene.Cell(int(c.back().x), int(c.back().y))->transform().localPosition().XY();
            const Vec2 gridCentreOffset = scene.grid->transform().rect().Center();
            // Upright rectangles only: the software renderer's rotated rounded
            // corners are not clean yet, and the picture is about the grid.
            const Vec2 span{std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
            if (span.x > 0.5f && span.y > 0.5f) continue;
            engine::GameObject& bar = scene.lineDrawer->AddChild("SampleBar");
            engine::RectTransform& t = bar.transform();
            t.SetAnchoredPosition((a + b) * 0.5f - gridCentreOffset);
            t.SetSizeDelta({span.x + thickness, span.y + thickness});
            engine::Image& image = bar.AddComponent<engine::Image>();
            image.SetSprite(engine::Sprite::RoundedRect(thickness / 2));
            image.SetColor(colours[n % colours.size()]);
            image.SetRaycastTarget(false);
            if (++n == 6) break;
        }
    }

    Level level;
};

TEST_F(GridRender, LettersAreSolidAndCentredInEvenlySpacedCells) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "letterloom_grid_10x11.png";
    ASSERT_TRUE(engine::ui::Screenshot(path.string()));
    const Picture picture(path.string());
    ASSERT_TRUE(picture.ok());
    ASSERT_EQ(picture.width(), 1080);

    const engine::PixelRect first = engine::ui::ScreenRect(scene.CellObject(0, 0));
    const float pitchX = engine::ui::ScreenRect(scene.CellObject(0, 1)).x - first.x;
    const float pitchY = engine::ui::ScreenRect(scene.CellObject(1, 0)).y - first.y;
    EXPECT_NEAR(pitchX, pitchY, 0.01f);  // square steps both ways
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 11; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y) + " " + scene.Cell(x, y)->Letter());
            const engine::PixelRect r = engine::ui::ScreenRect(scene.CellObject(x, y));
            EXPECT_NEAR(r.x - first.x, y * pitchX, 0.01f);
            EXPECT_NEAR(r.y - first.y, x * pitchY, 0.01f);
            const Ink ink = InkIn(picture, r);
            ASSERT_TRUE(ink.found());
            EXPECT_LT(ink.darkest, kInkBrightness + 0.02);  // solid strokes in the ink itself, not a blur
            // The letter keeps clear of the tile's edges and sits in its middle.
            EXPECT_GT(ink.minX, r.x + 4);
            EXPECT_LT(ink.maxX, r.x + r.width - 4);
            EXPECT_GT(ink.minY, r.y + 4);
            EXPECT_LT(ink.maxY, r.y + r.height - 4);
            const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
            EXPECT_NEAR(ink.centre().x, centre.x, 3.0f);
            if (scene.Cell(x, y)->Letter() != "Q") {  // Q's tail hangs below
                EXPECT_NEAR(ink.centre().y, centre.y, 3.0f);
            }
        }
    std::filesystem::remove(path);

    if (const char* docs = std::getenv("LETTERLOOM_DOCS_DIR")) {
        DrawSampleBars();
        EXPECT_TRUE(engine::ui::Screenshot((std::filesystem::path(docs) / "grid-10x11.png").string()));
    }
}

}  // namespace
