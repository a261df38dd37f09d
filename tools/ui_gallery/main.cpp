// Renders the "Gallery" scene headless to a PNG, for checking the looks of
// every widget: ui_gallery OUT.png [WIDTHxHEIGHT]
#include <cstdio>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "tools/ui_gallery/GalleryScene.h"

// Returns 2 for bad arguments, 1 when the screenshot fails and 0 when it succeeds.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ui_gallery OUT.png [WIDTHxHEIGHT]\n");
        return 2;
    }
    int width = 1080, height = 1920;
    // Both numbers must be read: "800x600" gives 2 and passes, "800" gives 1 and is refused.
    if (argc >= 3 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "ui_gallery: size must be WIDTHxHEIGHT\n");
        return 2;
    }
    // Created before the scene loads, because building the gallery reads the display size.
    auto backend = engine::Headless::Create(width, height);
    engine::RegisterGalleryScene();
    engine::SceneManager::Instance().LoadSceneNow(engine::kGallerySceneName);
    engine::Application::Instance().StepFrames(1);
    const bool ok = engine::ui::Screenshot(argv[1]);
    // Clears the scenes while the backend is still alive; it goes only when main returns.
    engine::SceneManager::Instance().Reset();
    return ok ? 0 : 1;
}
