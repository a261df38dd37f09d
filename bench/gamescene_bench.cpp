// One frame of the real "GameScene" on a 10 x 11 level while a finger drags
// back and forth along a row, headless (layout, hit tests, the bar, the live
// word and every component's update; no pixels), alone and with the save
// that follows a found word. And the interface's layout pass with the frame's
// draw list alone (the table drawn by layers: tiles, bars, letters), as a
// window does before handing it to the renderer; and loading the scene itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/LayerPlan.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiSystem.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "scenes/Scenes.h"

namespace {
using namespace engine;

constexpr const char* kCellPath = "Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_";

Vec2 CellCentre(int row, int column) {
    std::string path = kCellPath;
    path += std::to_string(row);
    path += '_';
    path += std::to_string(column);
    GameObject* cell = SceneManager::Instance().ActiveScene()->FindByPath(path);
    return cell ? ui::ScreenCenter(*cell) : Vec2{};
}

// A fresh data folder whose record names Level_100 (a 10 x 11 table, read
// over the shipped values), a headless screen (1080 x 1920 unless told) and the game's
// scenes; undone when it goes.
class Level100Setup {
public:
    explicit Level100Setup(const char* folder, int width = 1080, int height = 1920)
        : data_(std::filesystem::temp_directory_path() / folder) {
        Log::SetLevel(LogLevel::Error);
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        std::ofstream(data_ / "gamedata.json") << R"({"currentLevelName":"Level_100"})";
        DataFolder::Set(data_);
        Preferences::ReopenShared();
        screen_ = Headless::Create(width, height);
        RegisterGameScenes();
    }
    ~Level100Setup() {
        SceneManager::Instance().Reset();
        GameDataUtility::WaitForSaves();
        ui::Shutdown();
        std::filesystem::remove_all(data_);
    }
    Level100Setup(const Level100Setup&) = delete;
    Level100Setup& operator=(const Level100Setup&) = delete;

    // Loads "GameScene" and runs it past the opening animation.
    static Application& OpenedGameScene() {
        SceneManager::Instance().LoadSceneNow("GameScene");
        Application& app = Application::Instance();
        app.StepFrames(70);
        return app;
    }

private:
    std::filesystem::path data_;
    std::unique_ptr<Headless> screen_;
};

// Runs one frame per iteration while the finger drags along row 4, with
// `alsoEachFrame` in the same iteration.
void DragFrames(benchmark::State& state, const std::function<void()>& alsoEachFrame) {
    Level100Setup setup("letterloom-gamescene-bench");
    Application& app = Level100Setup::OpenedGameScene();

    const Vec2 start = CellCentre(4, 0);
    Input::InjectTouch(TouchPhase::Began, start);
    app.Step(Application::kFixedStep);
    int column = 1, step = 1;
    for (auto _ : state) {
        Input::InjectTouch(TouchPhase::Moved, CellCentre(4, column));
        app.Step(Application::kFixedStep);
        if (alsoEachFrame) alsoEachFrame();
        if (column == 10 || column == 0) step = -step;
        column += step;
    }
    Input::InjectTouch(TouchPhase::Ended, CellCentre(4, column));
    app.Step(Application::kFixedStep);
}

void BM_GameSceneFrameDuringADrag(benchmark::State& state) { DragFrames(state, nullptr); }
BENCHMARK(BM_GameSceneFrameDuringADrag)->Unit(benchmark::kMicrosecond);

// The same frame when a word was found in it: the progress keeper saves both
// files. Arg 0: as it does, writing off the main thread (bursts coalesce);
// arg 1: waiting for the files, what a save on the main thread would cost.
void BM_GameSceneFrameWithAFindSave(benchmark::State& state) {
    const bool waited = state.range(0) == 1;
    DragFrames(state, [waited] {
        if (waited) {
            GameDataUtility::SaveGameData(GameData::Shared());
            GameDataUtility::SaveLevelData(GameplayData::Shared());
        } else {
            GameDataUtility::SaveGameDataInBackground(GameData::Shared());
            GameDataUtility::SaveLevelDataInBackground(GameplayData::Shared());
        }
    });
}
BENCHMARK(BM_GameSceneFrameWithAFindSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GameSceneLayoutAndDrawList(benchmark::State& state) {
    Level100Setup setup("letterloom-gamescene-drawlist-bench");
    Application& app = Level100Setup::OpenedGameScene();
    // A bar being dragged across a row, over the tiles and under the letters.
    Input::InjectTouch(TouchPhase::Began, CellCentre(4, 0));
    app.Step(Application::kFixedStep);
    Input::InjectTouch(TouchPhase::Moved, CellCentre(4, 10));
    app.Step(Application::kFixedStep);
    DrawList list;
    for (auto _ : state) {
        ui::UpdateLayout();
        ui::BuildDrawList(list);
        benchmark::DoNotOptimize(list.batches().size());
    }
    Input::InjectTouch(TouchPhase::Ended, CellCentre(4, 10));
    app.Step(Application::kFixedStep);
}
BENCHMARK(BM_GameSceneLayoutAndDrawList)->Unit(benchmark::kMicrosecond);

// The pixels of that frame: the real scene during a drag, laid out, listed and
// drawn by the software renderer at the screen size given (width, height),
// as a window on the software renderer does every frame of a drag.
void BM_GameSceneRenderDuringADrag(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Level100Setup setup("letterloom-gamescene-render-bench", width, height);
    Application& app = Level100Setup::OpenedGameScene();
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::Create(width, height);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    DrawList list;
    Input::InjectTouch(TouchPhase::Began, CellCentre(4, 0));
    app.Step(Application::kFixedStep);
    int column = 1, step = 1;
    std::vector<double> millis;
    // LETTERLOOM_TRACE_FRAMES: each frame's time and the batches that changed (why a layer was drawn anew).
    const bool trace = std::getenv("LETTERLOOM_TRACE_FRAMES") != nullptr;
    int fullFrames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Input::InjectTouch(TouchPhase::Moved, CellCentre(4, column));
        app.Step(Application::kFixedStep);
        ui::BuildDrawList(list);
        const long builds = renderer->layerBuilds();
        renderer->Render(list, ui::ClearColor());
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        fullFrames += renderer->layeredBatches() == 0 || renderer->layerBuilds() != builds;
        if (trace) {
            std::fprintf(stderr, "frame %zu %.2f ms batches %zu from layer %d%s\n", millis.size(), millis.back(),
                         list.batches().size(), renderer->layeredBatches(),
                         renderer->layerBuilds() != builds ? " (layer drawn anew)" : "");
            static DrawList prev;
            for (std::size_t b = 0; b < list.batches().size(); ++b) {
                if (layers::SameBatch(list, b, prev, b)) continue;
                const std::size_t n = list.batches().size(), m = prev.batches().size();
                if (n != m && b + m >= n && layers::SameBatch(list, b, prev, b + m - n)) continue;
                const DrawBatch& batch = list.batches()[b];
                auto box = layers::Bounds(list, b);
                std::fprintf(stderr, "   changed %zu kind=%d a=%d b=%d name=%s text=%s v=%d box=%g,%g %gx%g\n", b, static_cast<int>(batch.texture.kind),
                         batch.texture.a, batch.texture.b, batch.texture.name.c_str(), batch.texture.text.c_str(), batch.vertexCount,
                         box ? box->x : -1, box ? box->y : -1, box ? box->width : -1, box ? box->height : -1);
            }
            prev = list;
        }
        if (column == 10 || column == 0) step = -step;
        column += step;
    }
    std::ranges::sort(millis);
    state.counters["frames"] = static_cast<double>(millis.size());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p90_ms"] = millis[millis.size() * 9 / 10];
    state.counters["batches"] = renderer->stats().batches;
    state.counters["from_layer"] = renderer->layeredBatches();
    state.counters["layer_builds"] = static_cast<double>(renderer->layerBuilds());
    // Frames drawn whole: the layer drawn anew, or none that held.
    state.counters["full_frames"] = fullFrames;
    state.counters["layer_mends"] = static_cast<double>(renderer->layerRepairs());
    if (std::getenv("LETTERLOOM_LIST_BATCHES"))
        for (std::size_t b = 0; b < list.batches().size(); ++b) {
            const DrawBatch& batch = list.batches()[b];
            std::fprintf(stderr, "%zu kind=%d a=%d b=%d name=%s text=%s v=%d\n", b, static_cast<int>(batch.texture.kind),
                         batch.texture.a, batch.texture.b, batch.texture.name.c_str(), batch.texture.text.c_str(), batch.vertexCount);
        }
    Input::InjectTouch(TouchPhase::Ended, CellCentre(4, column));
    app.Step(Application::kFixedStep);
}
BENCHMARK(BM_GameSceneRenderDuringADrag)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// Loading "GameScene" on a 10 x 11 level and its first frame: the template
// builds and wires the scene (handing out its play context), the level is
// resumed from its file, everything wakes and starts and the cells are built.
void BM_GameSceneLoad(benchmark::State& state) {
    Level100Setup setup("letterloom-gamescene-load-bench");
    Application& app = Application::Instance();
    for (auto _ : state) {
        SceneManager::Instance().LoadSceneNow("GameScene");
        app.Step(Application::kFixedStep);
    }
}
BENCHMARK(BM_GameSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
