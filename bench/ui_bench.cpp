// Layout and drawing of a game-sized screen: a 10 x 11 grid of letter cells
// and 9 word labels, with the null renderer (layout + draw list only) and the
// software renderer (pixels at 1080 x 1920).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"

namespace {
using namespace engine;

// Builds the scene that both benchmarks measure. The root carries the Canvas and two layout groups
// sit under it, one for the letter cells and one for the word labels. Each cell is a background
// Image with a Label stretched over it, so the 110 cells alone bring 220 graphics to lay out and
// draw.
void BuildBoard(Scene& scene) {
    GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    GameObject& grid = root.AddChild("Grid");
    grid.transform().SetSizeDelta({1000, 1100});
    grid.transform().SetAnchoredPosition({0, -300});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.constraint = GridConstraint::FixedColumnCount;
    // Ten columns of 92 with nine gaps of 8 take 992 of the 1000 units of width. The 110 cells
    // then make 11 rows, and 11 x 92 + 10 x 8 = 1092 fits the height of 1100. A change to the cell
    // count, size or spacing has to keep both sums within the size set above.
    layout.constraintCount = 10;
    layout.cellSize = {92, 92};
    layout.spacing = {8, 8};
    for (int i = 0; i < 110; ++i) {
        GameObject& cell = grid.AddChild("Cell_" + std::to_string(i));
        Image& bg = cell.AddComponent<Image>();
        bg.SetSprite(Sprite::RoundedRect(18));
        bg.SetColor({0.94f, 0.93f, 0.99f, 1});
        GameObject& letter = cell.AddChild("Letter");
        letter.transform().Stretch();
        Label& l = letter.AddComponent<Label>();
        // Letters wrap after Z: cell 25 shows Z and cell 26 shows A again, so the board uses 26
        // different glyphs.
        l.SetText(std::string(1, static_cast<char>('A' + i % 26)));
        l.SetFontSize(52);
        l.SetBold(true);
        l.SetAlignment(TextAnchor::MiddleCenter);
    }
    GameObject& words = root.AddChild("Words");
    words.transform().SetSizeDelta({1000, 400});
    words.transform().SetAnchoredPosition({0, 600});
    auto& wl = words.AddComponent<GridLayoutGroup>();
    wl.constraint = GridConstraint::FixedColumnCount;
    // Nine words in three columns make three rows; 3 x 320 = 960 leaves 40 units of the width for
    // gaps.
    wl.constraintCount = 3;
    wl.cellSize = {320, 90};
    const char* names[] = {"LETTER", "LOOM", "WORDS", "GRID", "CELLS", "FIND", "THEM", "ALL", "PUZZLE"};
    for (const char* n : names) {
        Label& l = words.AddChild(n).AddComponent<Label>();
        l.SetText(n);
        l.SetFontSize(44);
        l.SetAlignment(TextAnchor::MiddleCenter);
    }
}

// Ties the scene to the lifetime of a benchmark call. The display gets its size before the scene
// loads, and the destructor resets the scene manager, so the next call starts without this board's
// objects.
struct Board {
    Board() {
        Display::SetSize(1080, 1920);
        SceneManager::Instance().Register("Board", BuildBoard);
        SceneManager::Instance().LoadSceneNow("Board");
    }
    ~Board() { SceneManager::Instance().Reset(); }
};

void BM_LayoutAndDrawList_NullRenderer(benchmark::State& state) {
    // The board, renderer and list are made before the timed loop, so their construction is not
    // measured. The loop calls the UI functions directly rather than Application::Step, which
    // leaves scripts, routines and tweens out of the timing.
    Board board;
    NullRenderer renderer(1080, 1920);
    DrawList list;
    for (auto _ : state) {
        ui::UpdateLayout();
        ui::BuildDrawList(list);
        renderer.Render(list, ui::ClearColor());
        // Keeps the compiler from discarding the read of a result that nothing else in the loop
        // uses.
        benchmark::DoNotOptimize(renderer.stats().batches);
    }
    state.counters["batches"] = renderer.stats().batches;
}
BENCHMARK(BM_LayoutAndDrawList_NullRenderer)->Unit(benchmark::kMicrosecond);

void BM_LayoutAndRender_SoftwareRenderer(benchmark::State& state) {
    Board board;
    auto renderer = OffscreenRenderer::Create(1080, 1920);
    DrawList list;
    for (auto _ : state) {
        ui::UpdateLayout();
        ui::BuildDrawList(list);
        renderer->Render(list, ui::ClearColor());
    }
    // Read after the loop, so the counters report the renderer's figures as the last iteration
    // left them.
    state.counters["batches"] = renderer->stats().batches;
    state.counters["textures"] = renderer->stats().cachedTextures;
}
BENCHMARK(BM_LayoutAndRender_SoftwareRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
