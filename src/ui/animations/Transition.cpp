/*
 * Covers the screen, loads a scene and uncovers it again, all in one routine. LoadLevel builds the
 * canvas and a child carrying this component, then starts Fade, which adds the picture beside that
 * child and raises its alpha, loads the scene and lowers it. The canvas owns everything made here,
 * so destroying it at the end cleans up the routine's object and the picture together.
 */
#include "ui/animations/Transition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

Transition& Transition::LoadLevel(const std::string& level, float duration, engine::Color fadeColor) {
    // Persistent because the fade must outlive the scene it was started from.
    engine::GameObject& canvasObj = engine::CreatePersistentObject("TransitionCanvas");
    canvasObj.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvasObject = &canvasObj;

    engine::GameObject& transitionObj = canvasObj.AddChild("Transition");
    transitionObj.SetAsLastSibling();
    Transition& transition = transitionObj.AddComponent<Transition>();
    // Set before the fade starts: with a duration of 0 Fade never waits, so its first run already
    // reaches the clean-up that reads canvas_.
    transition.canvas_ = &canvasObj;
    transition.StartRoutine(transition.Fade(level, duration, fadeColor));
    return transition;
}

void Transition::SetOverlayAlpha(float alpha) {
    if (engine::RawImage* image = image_.Get()) image->SetColor(image->color().WithAlpha(alpha));
}

// The level name is taken by value because the routine goes on across frames, after the caller's
// string may be gone.
engine::Routine Transition::Fade(std::string level, float duration, engine::Color fadeColor) {
    overlay = engine::Texture2D::Solid(fadeColor);
    engine::GameObject& imageObj = gameObject().Parent()->AddChild("Overlay");
    imageObj.SetAsFirstSibling();
    imageObj.transform().Stretch();
    engine::RawImage& image = imageObj.AddComponent<engine::RawImage>();
    image.SetTexture(overlay);
    // The texture carries the colour, so the tint stays white and only its alpha changes.
    image.SetColor(engine::Color::White().WithAlpha(0));
    image_ = &image;

    const float halfDuration = duration * 0.5f;
    // Frame times summed in floats miss the exact half by a rounding error;
    // the slack keeps a 0.5 s half to 30 frames at 60 a second.
    const auto before = [halfDuration](float t) { return t + engine::kTimeEpsilon < halfDuration; };
    // The last frame can overshoot, hence the clamp. For a duration of 1, t = 0.3 gives 0.6. A
    // zero duration never gets here, as both loops are skipped.
    const auto fraction = [halfDuration](float t) { return std::clamp(t / halfDuration, 0.0f, 1.0f); };

    float t = 0;
    while (before(t)) {
        co_await engine::EndOfFrame{};
        t += engine::Time::deltaTime();
        SetOverlayAlpha(fraction(t));
    }
    // The slack can end the loop just short of full alpha, so the cover is completed before the
    // scene changes.
    SetOverlayAlpha(1);

    engine::SceneManager::Instance().LoadScene(level);

    // The second half counts from zero; any overshoot of the first is dropped.
    t = 0;
    while (before(t)) {
        co_await engine::EndOfFrame{};
        t += engine::Time::deltaTime();
        SetOverlayAlpha(1 - fraction(t));
    }
    SetOverlayAlpha(0);

    // A later transition may have put its own canvas here, and that one must stay.
    if (canvasObject == canvas_) canvasObject.Reset();
    // Comes last, since this component sits under the canvas and goes with it.
    if (engine::GameObject* canvas = canvas_.Get()) engine::Destroy(canvas);
}
