#include "ui/popups/PopupManagerCanvasHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Display.h"

void PopupManagerCanvasHelper::Start() { AnchorSafeArea(); }

// The safe area as anchors over the whole screen (popups cover the canvas,
// which covers the screen), as the screen-adaptation helper computes them.
void PopupManagerCanvasHelper::AnchorSafeArea() {
    engine::GameObject* safeArea = gameObject().FindChild(kSafeAreaName);
    const float width = static_cast<float>(engine::Display::width());
    const float height = static_cast<float>(engine::Display::height());
    if (!safeArea || width <= 0 || height <= 0) return;
    const engine::Rect area = engine::Display::safeArea();
    engine::RectTransform& t = safeArea->transform();
    t.SetAnchorMin({area.x / width, area.y / height});
    t.SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
}
