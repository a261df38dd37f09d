#pragma once
// Hit testing at a screen point (pixels, y down): every raycast-target
// graphic under it, topmost first. Inactive objects, disabled graphics,
// non-raycast graphics, groups that do not block raycasts and points outside
// a mask are skipped.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Graphic;
namespace ui {

std::vector<Graphic*> Raycast(Vec2 screenPoint);
// Same, into a list the caller keeps (cleared first) to avoid allocations.
void Raycast(Vec2 screenPoint, std::vector<Graphic*>& results);

}  // namespace ui
}  // namespace engine
