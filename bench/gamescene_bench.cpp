// One frame of the real "GameScene" on a 10 x 11 level while a finger drags
// back and forth along a row, headless (layout, hit tests, the bar, the live
// word and every component's update; no pixels).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiSystem.h"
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

void BM_GameSceneFrameDuringADrag(benchmark::State& state) {
    Log::SetLevel(LogLevel::Error);
    const auto data = std::filesystem::temp_directory_path() / "letterloom-gamescene-bench";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // Level 100 is a 10 x 11 table; the record is read over its shipped values.
    std::ofstream(data / "gamedata.json") << R"({"currentLevelName":"Level_100"})";
    DataFolder::Set(data);
    Preferences::ReopenShared();
    auto screen = Headless::Create(1080, 1920);
    RegisterGameScenes();
    SceneManager::Instance().LoadSceneNow("GameScene");
    Application& app = Application::Instance();
    app.StepFrames(70);  // past the opening animation

    const Vec2 start = CellCentre(4, 0);
    Input::InjectTouch(TouchPhase::Began, start);
    app.Step(Application::kFixedStep);
    int column = 1, step = 1;
    for (auto _ : state) {
        Input::InjectTouch(TouchPhase::Moved, CellCentre(4, column));
        app.Step(Application::kFixedStep);
        if (column == 10 || column == 0) step = -step;
        column += step;
    }
    Input::InjectTouch(TouchPhase::Ended, CellCentre(4, column));
    app.Step(Application::kFixedStep);
    SceneManager::Instance().Reset();
    ui::Shutdown();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameSceneFrameDuringADrag)->Unit(benchmark::kMicrosecond);

}  // namespace
