// What a level in play looks like: a kept bar across a diagonal word, a bar
// being dragged across a row with the live label spelling it, and the word
// list under the grid with the diagonal word crossed off. The bars must be
// clean (coloured along the word, nothing outside). With LETTERLOOM_DOCS_DIR
// set, the picture is written there as bar-diagonal.png.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/ui/UiSystem.h"
#include "WordListScene.h"

namespace {

struct Pixel {
    int r, g, b;
};

Pixel PixelAt(SDL_Surface* s, engine::Vec2 p) {
    const auto* row = static_cast<const std::uint32_t*>(s->pixels) + static_cast<int>(p.y) * (s->pitch / 4);
    const std::uint32_t v = row[static_cast<int>(p.x)];
    return {int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
}

class BarPicture : public testsupport::WordListSceneTest {};

TEST_F(BarPicture, KeptAndDraggedBarsOverTheGridAndTheListBelow) {
    layoutOverride = testsupport::GridSceneLayout{};  // the game's spacing and padding
    layoutOverride->maxSize = {1000, 1000};
    layoutOverride->top = 360;
    const Level level = testsupport::LevelWithWords({"XCSUNQ", "MOONZB", "GXLMHJ", "STAREW", "PLANET", "VKYORB"},
                                                    {{"COMET", {0, 1}, {4, 5}},
                                                     {"SUN", {0, 2}, {0, 4}},
                                                     {"MOON", {1, 0}, {1, 3}},
                                                     {"STAR", {3, 0}, {3, 3}},
                                                     {"PLANET", {4, 0}, {4, 5}}});
    LoadWordList(level, [](GameplayData& state) { state.levelArgument = "Space"; }, 1420);
    composer->label()->SetColor(testsupport::kInk);
    composer->label()->SetFontSize(64);
    composer->label()->SetBold(true);
    testsupport::FindsListedWords controller(*scene.utility);
    Drag({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}});
    Frame(40);  // the crossing-off plays out
    Press({{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}});
    ASSERT_EQ(Bars().size(), 2u);
    ASSERT_TRUE(Entry("COMET")->found());
    EXPECT_EQ(composer->label()->text(), "PLANET");

    const auto path = std::filesystem::temp_directory_path() / "letterloom_bar_diagonal.png";
    ASSERT_TRUE(engine::ui::Screenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0),
                                                              SDL_FreeSurface);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);

    // Between two cells of the diagonal (the gap at their touching corners) the bar's colour shows...
    const Pixel onBar = PixelAt(shot.get(), (scene.ScreenCenter(1, 2) + scene.ScreenCenter(2, 3)) * 0.5f);
    EXPECT_GT(std::max({onBar.r, onBar.g, onBar.b}) - std::min({onBar.r, onBar.g, onBar.b}), 40);
    // ...while the gap between two cells away from every bar stays the white of the grid.
    const Pixel clear = PixelAt(shot.get(), (scene.ScreenCenter(2, 0) + scene.ScreenCenter(2, 1)) * 0.5f);
    EXPECT_GT(std::min({clear.r, clear.g, clear.b}), 240);

    if (const char* docs = std::getenv("LETTERLOOM_DOCS_DIR")) {
        EXPECT_TRUE(engine::ui::Screenshot((std::filesystem::path(docs) / "bar-diagonal.png").string()));
    }
}

}  // namespace
