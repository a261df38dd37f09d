#include "ui/screen/BottomSpaceCalulcator.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Display.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

float BottomSpaceCalulcator::GetAvailableSpaceFromBottom() const {
    const engine::RectTransform* table = letterTable_.Get();
    if (!table) {
        engine::Log::Warning("BottomSpaceCalulcator: no letter table to measure from");
        return 0;
    }
    const std::vector<engine::Canvas*> canvases = engine::Canvas::RootCanvases();
    if (canvases.empty()) {
        engine::Log::Warning("BottomSpaceCalulcator: no canvas to measure in");
        return 0;
    }
    // Screen pixels run down from the top here: the bottom edge is y = height.
    const engine::Vec3 screenBottom{static_cast<float>(engine::Display::width() / 2),
                                    static_cast<float>(engine::Display::height()), 0};
    const engine::Vec3 bottom = engine::Camera::main().ScreenToWorldPoint(screenBottom);
    const engine::Vec3 at = table->position();
    const float distance = std::hypot(at.x - bottom.x, at.y - bottom.y, at.z - bottom.z);
    // World units into the canvas's own units (those of the layout and of the
    // banner's 100), which follow the screen: a fixed number of pixels per
    // unit would answer in some other scale on every screen but one.
    const engine::Vec2 worldPerCanvasUnit = canvases.front()->transform().lossyScale();
    if (!(worldPerCanvasUnit.y > 0)) {
        engine::Log::Warning("BottomSpaceCalulcator: the canvas has no size to measure in");
        return 0;
    }
    const float tableHeight = table->rect().height * table->lossyScale().y / worldPerCanvasUnit.y;
    return distance / worldPerCanvasUnit.y - tableHeight;
}
