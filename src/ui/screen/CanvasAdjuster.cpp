#include "ui/CanvasAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "ui/MobileResolutionHelper.h"

void CanvasAdjuster::Awake() {
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    engine::Canvas* target = canvas.Get();
    if (!target) {
        engine::Log::Warning("CanvasAdjuster on " + gameObject().Path() + ": no canvas to adjust");
        return;
    }
    MobileResolutionHelper::AdjustCanvasScalerForDevice(*target, matchPhone, matchTablet);
}
