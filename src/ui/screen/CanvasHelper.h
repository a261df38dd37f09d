#pragma once
// Keeps a canvas's child "SafeArea" anchored to the screen's safe area
// (notches, rounded corners) and tells the interface when the screen changes.
//
// Every live helper is listed in creation order; the first one that is active
// watches the screen for all of them once a frame, in this order:
//   orientation (phones and tablets only): records orientation and size,
//     raises OnResolutionOrOrientationChanged;
//   safe area: records it and re-anchors every helper's "SafeArea";
//   size: records it and raises OnResolutionOrOrientationChanged.
// Since a turn records the size of that moment, a turn that also changes the
// size raises the event once.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/events/Event.h"
#include "engine/platform/Display.h"

namespace engine {
class Canvas;
}

class CanvasHelper final : public engine::Component {
public:
    ~CanvasHelper() override;

    static engine::Event<> OnResolutionOrOrientationChanged;

    // Anchors "SafeArea" (when there is one) to the safe area of the screen.
    void ApplySafeArea();
    bool SafeAreaApplied() const { return safeAreaApplied; }
    engine::RectTransform* SafeAreaTransform() const { return safeAreaTransform.Get(); }

    static void OrientationChanged();
    static void ResolutionChanged();
    static void SafeAreaChanged();

    // The live helpers in creation order and the screen as last seen.
    static const std::vector<CanvasHelper*>& Helpers() { return helpers; }
    static bool ScreenChangeVarsInitialized() { return screenChangeVarsInitialized; }
    static engine::ScreenOrientation LastOrientation() { return lastOrientation; }
    static engine::Vec2 LastResolution() { return lastResolution; }
    static engine::Rect LastSafeArea() { return lastSafeArea; }
    // Forgets the screen as last seen; the next helper created records it afresh (tests).
    static void ForgetLastSeenScreen() { screenChangeVarsInitialized = false; }

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    static void RecordScreen();
    static void CheckScreen();

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> safeAreaTransform;
    bool safeAreaApplied = false;

    static std::vector<CanvasHelper*> helpers;
    static bool screenChangeVarsInitialized;
    static engine::ScreenOrientation lastOrientation;
    static engine::Vec2 lastResolution;
    static engine::Rect lastSafeArea;
};
