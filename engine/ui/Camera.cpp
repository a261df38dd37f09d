/*
 * Converts points between world, viewport and screen space for one shared camera, going through
 * the viewport and passing z along unchanged.
 */
#include "engine/ui/Camera.h"

#include "engine/platform/Display.h"

namespace engine {

Camera& Camera::main() {
    static Camera camera;
    return camera;
}

float Camera::pixelWidth() const { return static_cast<float>(Display::width()); }
float Camera::pixelHeight() const { return static_cast<float>(Display::height()); }

// The camera's position maps to 0.5: at x = 2 with a view 10 units wide, world x 7 gives 1.
Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
    return {(w.x - position_.x) / widthInUnits() + 0.5f, (w.y - position_.y) / heightInUnits() + 0.5f, w.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    return {position_.x + (v.x - 0.5f) * widthInUnits(), position_.y + (v.y - 0.5f) * heightInUnits(), v.z};
}

// Screen y runs down from the top, so it is flipped: 0.25 on 1080 pixels gives 810.
Vec3 Camera::ViewportToScreenPoint(Vec3 v) const { return {v.x * pixelWidth(), (1 - v.y) * pixelHeight(), v.z}; }
Vec3 Camera::ScreenToViewportPoint(Vec3 s) const { return {s.x / pixelWidth(), 1 - s.y / pixelHeight(), s.z}; }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

void Camera::Reset() {
    position_ = {0, 0};
    orthographicSize_ = kDefaultSize;
}

}  // namespace engine
