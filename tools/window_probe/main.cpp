// A real SDL window for checks under Xvfb.
//   window_probe touches SECONDS   a 4 x 4 grid of buttons fills the window; every
//                                  touch phase is printed with the button under it
//                                  ("began B_0_0"), until the time is up.
//   window_probe idle SECONDS      a still screen; prints the CPU seconds the
//                                  process used over that time (utime + stime).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Raycast.h"
#include "tools/ui_gallery/GalleryScene.h"

namespace {
using namespace engine;

double CpuSeconds() {
    std::ifstream in("/proc/self/stat");
    std::string line;
    std::getline(in, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i) fields >> skip;  // state .. cmajflt
    long utime = 0, stime = 0;
    fields >> utime >> stime;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void BuildButtons(Scene& scene) {
    GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    GameObject& grid = root.AddChild("Grid");
    grid.transform().Stretch();
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.constraint = GridConstraint::FixedColumnCount;
    layout.constraintCount = 4;
    layout.cellSize = {270, 480};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const std::string name = "B_" + std::to_string(r) + "_" + std::to_string(c);
            GameObject& cell = grid.AddChild(name);
            Image& img = cell.AddComponent<Image>();
            img.SetSprite(Sprite::RoundedRect(30));
            img.SetColor((r + c) % 2 ? Color{0.42f, 0.33f, 0.86f, 1} : Color{1.0f, 0.58f, 0.22f, 1});
            cell.AddComponent<Button>();
        }
}

// Prints each phase of the first touch with the object under it.
void LogTouches() {
    if (Input::touchCount() == 0) return;
    const Touch t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Stationary) return;
    const auto hits = ui::Raycast(t.position);
    std::printf("%s %s %.0f %.0f\n", ToString(t.phase), hits.empty() ? "-" : hits.front()->gameObject().Name().c_str(),
                t.position.x, t.position.y);
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "touches";
    const double seconds = argc > 2 ? std::atof(argv[2]) : 5.0;
    WindowOptions options;
    options.width = 540;
    options.height = 960;
    auto window = Window::Create(options);
    if (!window) return 1;
    Application& app = Application::Instance();
    if (mode == "idle") {
        RegisterGalleryScene();
        SceneManager::Instance().LoadSceneNow(kGallerySceneName);
    } else {
        SceneManager::Instance().Register("Buttons", BuildButtons);
        SceneManager::Instance().LoadSceneNow("Buttons");
        app.AddSystem(FramePhase::Animate, "TouchLog", LogTouches);
    }
    // Let the first frames settle (window shown, first draw) before measuring.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) window->Turn(false);
    if (mode == "idle")
        while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < 2.0) window->Turn(true);
    const double cpuStart = CpuSeconds();
    const long framesStart = window->framesDrawn();
    std::printf("ready\n");
    std::fflush(stdout);
    const auto measureStart = std::chrono::steady_clock::now();
    while (!app.QuitRequested() && std::chrono::duration<double>(std::chrono::steady_clock::now() - measureStart).count() < seconds)
        window->Turn(true);
    if (mode == "idle")
        std::printf("idle cpu %.3f s over %.1f s, frames drawn %ld\n", CpuSeconds() - cpuStart, seconds,
                    window->framesDrawn() - framesStart);
    (void)start;
    SceneManager::Instance().Reset();
    return 0;
}
