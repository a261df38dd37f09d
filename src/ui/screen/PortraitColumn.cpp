/*
 * Turns the surplus width of a landscape area into equal side offsets, worked out afresh in each
 * layout pass from the parent and the anchors, so earlier offsets never add up.
 */
#include "ui/screen/PortraitColumn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Display.h"

float PortraitColumn::SideInset(engine::Vec2 area, bool landscape, float aspect) {
    if (!landscape || !(aspect > 0)) return 0;
    // An area of 1920 x 1080 at aspect 0.5625 holds a column 607.5 wide, so each side comes in by
    // 656.25.
    return std::max(0.0f, (area.x - area.y * aspect) * 0.5f);
}

void PortraitColumn::ControlLayout() {
    engine::RectTransform& t = transform();
    // The area the anchors give, before any offset.
    const engine::Vec2 area = t.ParentRect().Size().Scale(t.anchorMax() - t.anchorMin());
    const bool landscape = engine::Display::width() > engine::Display::height();
    const float inset = SideInset(area, landscape, aspect);
    if (t.offsetMin().x != inset) t.SetOffsetMin({inset, t.offsetMin().y});
    if (t.offsetMax().x != -inset) t.SetOffsetMax({-inset, t.offsetMax().y});
}
