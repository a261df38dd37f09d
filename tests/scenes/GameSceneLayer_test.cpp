// The software renderer's cached layer on the real "GameScene" during a
// drag: every frame is the picture drawing every batch gives, and a steady
// drag (a bar sweeping a row, the live word, the help button's pulse, the
// banner) does not make the renderer draw its layer anew.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "engine/platform/Display.h"

namespace scenesplay {
namespace {

std::vector<std::uint32_t> Pixels(engine::SdlRenderer& renderer) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(renderer.width() * renderer.height()));
    SDL_RenderReadPixels(renderer.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), renderer.width() * 4);
    return pixels;
}

TEST(GameSceneLayer, ASteadyDragDrawsTheSamePictureAndKeepsTheLayer) {
    GameSceneFixture game;
    const int width = engine::Display::width(), height = engine::Display::height();
    auto layered = engine::OffscreenRenderer::Create(width, height);
    auto plain = engine::OffscreenRenderer::Create(width, height);
    ASSERT_TRUE(layered && plain);
    plain->SetLayerCaching(false);
    engine::DrawList list;
    auto draw = [&] {
        engine::ui::BuildDrawList(list);
        layered->Render(list, engine::ui::ClearColor());
        plain->Render(list, engine::ui::ClearColor());
        return Pixels(*layered) == Pixels(*plain);
    };
    // A while on the table first: the help button starts pulsing and the banner comes.
    game.Advance(3.5);
    for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(draw());

    const int row = 2;
    engine::Input::InjectTouch(engine::TouchPhase::Began, engine::ui::ScreenCenter(*GameSceneFixture::CellObject({static_cast<float>(row), 0})));
    GameSceneFixture::Frames(1);
    ASSERT_TRUE(draw());
    long builds = 0;
    int column = 1, step = 1;
    for (int frame = 0; frame < 90; ++frame) {
        SCOPED_TRACE(frame);
        engine::Input::InjectTouch(engine::TouchPhase::Moved,
                                   engine::ui::ScreenCenter(*GameSceneFixture::CellObject({static_cast<float>(row), static_cast<float>(column)})));
        GameSceneFixture::Frames(1);
        ASSERT_TRUE(draw()) << "the layered picture differs from drawing every batch";
        if (frame == 5) builds = layered->layerBuilds();  // the first frames after the touch may draw it
        if (frame > 5) {
            EXPECT_GT(layered->layeredBatches(), 0);
        }
        if (column == 5 || column == 0) step = -step;
        column += step;
    }
    EXPECT_EQ(layered->layerBuilds(), builds) << "the drag went on without drawing the layer anew";
    engine::Input::InjectTouch(engine::TouchPhase::Ended, engine::ui::ScreenCenter(*GameSceneFixture::CellObject({static_cast<float>(row), 0})));
    GameSceneFixture::Frames(1);
    ASSERT_TRUE(draw());
}

}  // namespace
}  // namespace scenesplay
