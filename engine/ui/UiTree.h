#pragma once
// Walks the interface in draw order (canvases in order, each subtree in
// pre-order, later siblings on top, a DrawLayerGroup's subtree by layers),
// carrying what the ancestors impose: group alpha, raycast blocking,
// interactability, mask clipping and how far scales shrink it.
#include <functional>
#include <optional>

#include "engine/core/RectTransform.h"
#include "engine/render/DrawList.h"

namespace engine {

class GameObject;
class Graphic;

struct UiVisit {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    std::optional<PixelRect> clip;
    // The product of the local scales from the root canvas down (canvases'
    // own, which set the layout's scale, left out), as GraphicContext::shrink.
    Vec2 shrink{1, 1};
};

// World to screen pixels for the main camera and the current Display.
Affine2D ScreenFromWorld();

// Every active, enabled graphic of the enabled root canvases, in draw order.
void ForEachGraphic(const std::function<void(Graphic&, const UiVisit&)>& visit);

// The screen rectangle (pixels, y down) bounding a rect transform's corners.
PixelRect ScreenRectOf(const RectTransform& transform);

}  // namespace engine
