#pragma once
// On a screen wider than tall (a desktop window on its side), narrows its
// object to a column of the reference's proportions, centred, at the full
// height its anchors give it: the portrait layout stays whole in the middle
// while a background stretched over the canvas still fills the screen. On a
// portrait screen the object keeps the width of its anchors.
//
// Only the horizontal offsets are its own; anchors stay with whoever sets
// them (CanvasHelper anchors "SafeArea" to the safe area), so the column
// lies inside the safe area. Runs in every layout pass (cheap), top down, so
// a resized window is laid out at once.
#include "engine/ui/LayoutGroup.h"

class PortraitColumn final : public engine::LayoutSelfController {
public:
    // Width over height of the column: the 1080 x 1920 reference.
    float aspect = 1080.0f / 1920.0f;

    void ControlLayout() override;

    // How far each side comes in for an area of this size; 0 on a portrait screen
    // or when the area is already narrow enough.
    static float SideInset(engine::Vec2 area, bool landscape, float aspect);
};
