/*
 * Collects the graphics under a screen point, with the last visited first. Each candidate must
 * accept raycasts and pass its clip in screen space, then its own rectangle and shape test in
 * local space. The vector passed in is cleared first, so callers can reuse it.
 */
#include "engine/ui/Raycast.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {

void Raycast(Vec2 screenPoint, std::vector<Graphic*>& results) {
    results.clear();
    const Affine2D toScreen = ScreenFromWorld();
    ForEachGraphic([&](Graphic& g, const UiVisit& visit) {
        if (!g.raycastTarget() || !visit.blocksRaycasts) return;
        if (visit.clip && !visit.clip->Contains(screenPoint)) return;
        const Affine2D m = toScreen * g.transform().WorldMatrix();
        if (std::abs(m.a * m.d - m.b * m.c) < 1e-9f) return;  // collapsed (scale 0): nothing to hit
        // Mapping the point back into local space lets a plain rectangle test work for rotated and
        // scaled graphics.
        const Vec2 local = m.Inverse().Apply(screenPoint);
        if (!g.RaycastRect().Contains(local) || !g.RaycastLocationValid(local)) return;
        results.push_back(&g);
    });
    std::reverse(results.begin(), results.end());
}

std::vector<Graphic*> Raycast(Vec2 screenPoint) {
    std::vector<Graphic*> results;
    Raycast(screenPoint, results);
    return results;
}

}  // namespace engine::ui
