/*
 * Picks the width-or-height match of the canvas scaler, in Awake and again on each screen change
 * that CanvasHelper raises while this component is enabled. Landscape screens get a fixed match
 * here; the rest go to MobileResolutionHelper, which chooses between the two configured values.
 */
#include "ui/screen/CanvasAdjuster.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/ui/Canvas.h"
#include "ui/screen/CanvasHelper.h"
#include "ui/screen/MobileResolutionHelper.h"

void CanvasAdjuster::Awake() {
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    if (!canvas) {
        engine::Log::Warning("CanvasAdjuster on " + gameObject().Path() + ": no canvas to adjust");
        return;
    }
    Adjust();
}

void CanvasAdjuster::OnEnable() {
    // Raised in the frame that sees the change, before that frame's layout.
    screenChanges_ = engine::Subscription(CanvasHelper::OnResolutionOrOrientationChanged, [this] { Adjust(); });
}

void CanvasAdjuster::OnDisable() { screenChanges_.Reset(); }

void CanvasAdjuster::Adjust() {
    engine::Canvas* target = canvas.Get();
    // Can be empty here: Awake only warns, and the subscription still calls in.
    if (!target) return;
    // A square screen is not landscape and takes the phone or tablet choice.
    if (engine::Display::width() > engine::Display::height()) {
        if (auto* scaler = target->GetComponent<engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(kMatchLandscape);
        return;
    }
    MobileResolutionHelper::AdjustCanvasScalerForDevice(*target, matchPhone, matchTablet);
}
