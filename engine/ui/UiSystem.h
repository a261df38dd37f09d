#pragma once
// The interface's frame work and the services the app and the automation
// protocol use. The application layer runs it in the frame (EngineSystems):
//   Input phase   Input, then the EventSystem;
//   Layout phase  UpdateLayout;
//   Render phase  RenderFrame.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {
class GameObject;
class Renderer;

namespace ui {

// Canvases follow the screen and every layout group runs (what the Layout phase does).
void UpdateLayout();
// The draw list goes to the presenting renderer, when there is one and a draw
// was requested (what the Render phase does).
void RenderFrame();
// The interface as it would be drawn now.
void BuildDrawList(DrawList& list);

// The renderer that shows frames (a window's); none headless. Not owned.
void SetPresentingRenderer(Renderer* renderer);
Renderer* PresentingRenderer();
// The window loop asks for a frame to be drawn; without it the Render phase draws nothing.
void RequestDraw();
Color ClearColor();
void SetClearColor(Color c);

// Draws the current interface with a software renderer at the Display size
// and writes a PNG. Works headless. False (and a log line) on failure.
bool Screenshot(const std::string& path);

// An object's screen rectangle: pixels from the top-left, y down.
PixelRect ScreenRect(const GameObject& object);
// Its centre, for tapping named objects.
Vec2 ScreenCenter(const GameObject& object);

// Frees renderers' caches, fonts (TTF_Quit, FcFini) and sprites.
void Shutdown();

}  // namespace ui
}  // namespace engine
