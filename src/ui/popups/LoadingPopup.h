#pragma once
// A popup that shows work in progress: a turning ring and a caption.
#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

class LoadingPopup final : public Popup {
public:
    static constexpr const char* kTag = "LoadingPopup";
    // Degrees a second the ring turns.
    static constexpr float kSpinSpeed = 300.0f;

    void Configure();

    // The ring that turns (set by the template).
    engine::Ref<engine::GameObject> spinner;

protected:
    void Start() override;
    void Update() override;
};
