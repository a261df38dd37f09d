/*
 * Plugs the engine's parts into the application as per-frame callbacks and busy checks. The
 * callbacks hold no state of their own: they reach static functions or the shared tween service,
 * so they can stay registered for the whole process.
 */
#include "engine/app/EngineSystems.h"

#include "engine/app/Application.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void InstallEngineSystems() {
    // Window::Create and Headless::Create both come through here. Without the flag a second call
    // would register everything twice and the tweens would advance twice per frame.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Application& app = Application::Instance();
    app.AddSystem(FramePhase::Input, "Input", [] { Input::BeginFrame(); });
    app.AddSystem(FramePhase::Input, "EventSystem", [] { EventSystem::current().Process(); });

    detail::TweenService& tweens = detail::TweenService::Instance();
    app.AddSystem(FramePhase::Animate, "Tweens", [&tweens] { tweens.Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    app.AddBusyCheck([&tweens] { return tweens.AnyPlaying(); });
    // ResetForTests raises this before it resets the scenes, so the tweens are cleared first.
    app.resettingForTests.Subscribe([&tweens] { tweens.Reset(); });

    app.AddSystem(FramePhase::Layout, "UiLayout", [] { ui::UpdateLayout(); });
    app.AddSystem(FramePhase::Render, "UiRender", [] { ui::RenderFrame(); });
    app.AddBusyCheck([] { return ParticleBurst::AnyAlive() || ScrollRect::AnyMoving(); });
}

}  // namespace engine
