#pragma once
// The orthographic camera that looks at the interface, and the conversions
// between its three spaces:
//   world    units, y up; the camera shows 2 x orthographicSize units of height
//            (10 by default) centred on its position, as wide as the screen's aspect;
//   screen   pixels of the Display, from the top-left corner, y down;
//   viewport 0..1 over the camera's view, from the lower-left corner, y up
//            (values outside 0..1 are off screen: (2, 0.5) lies one screen to the right).
// z passes through unchanged.
#include "engine/core/Math.h"

namespace engine {

class Camera {
public:
    // The one camera of the game.
    static Camera& main();

    Vec2 position() const { return position_; }
    void SetPosition(Vec2 p) { position_ = p; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 0 ? size : kDefaultSize; }

    float pixelWidth() const;
    float pixelHeight() const;
    float aspect() const { return pixelWidth() / pixelHeight(); }
    float heightInUnits() const { return 2 * orthographicSize_; }
    float widthInUnits() const { return heightInUnits() * aspect(); }
    // Screen pixels per world unit (the same on both axes).
    float pixelsPerUnit() const { return pixelHeight() / heightInUnits(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    // Back to the origin and the default size (tests).
    void Reset();

    static constexpr float kDefaultSize = 5.0f;

private:
    Vec2 position_{0, 0};
    float orthographicSize_ = kDefaultSize;
};

}  // namespace engine
