/*
 * Start hides the image, Update adds up frame times and turns the image white once the sum reaches
 * the threshold; shown_ then ends the counting.
 */
#include "ui/widgets/LoadingBehaviour.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

void LoadingBehaviour::Awake() {
    loadingImage_ = GetComponent<engine::Image>();
    if (!loadingImage_) engine::Log::Error("LoadingBehaviour on \"" + gameObject().Path() + "\" has no image");
}

void LoadingBehaviour::Start() {
    if (engine::Image* image = loadingImage_.Get()) image->SetColor(engine::Color::Clear());
}

void LoadingBehaviour::Update() {
    if (shown_) return;
    elapsed_ += engine::Time::deltaTime();
    // The epsilon accepts a sum that rounding left just under 0.1, which would otherwise cost one
    // more frame.
    if (elapsed_ + engine::kTimeEpsilon < kShowAfterSeconds) return;
    shown_ = true;
    if (engine::Image* image = loadingImage_.Get()) image->SetColor(engine::Color::White());
}
