#pragma once
// The engine's parts in the frame. The systems know nothing of the main
// loop; the application layer plugs them in, in this order:
//   Input      Input::BeginFrame, then the EventSystem's pointer events;
//   Animate    the tweens;
//   Layout     canvases follow the screen, layout groups run;
//   Render     the draw list goes to the presenting renderer;
// and keeps frames coming while tweens play, particles live or a scroll view moves.
namespace engine {

// Registers them with Application::Instance() once; safe to call again.
// Tests reset the tweens with the application (resettingForTests).
void InstallEngineSystems();

}  // namespace engine
