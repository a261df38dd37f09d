#include "ui/screen/CanvasAdjuster.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/screen/MobileResolutionHelper.h"

void CanvasAdjuster::Awake() {
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    engine::Canvas* target = canvas.Get();
    if (!target) {
        engine::Log::Warning("CanvasAdjuster on " + gameObject().Path() + ": no canvas to adjust");
        return;
    }
    MobileResolutionHelper::AdjustCanvasScalerForDevice(*target, matchPhone, matchTablet);
}
