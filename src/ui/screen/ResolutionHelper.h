#pragma once
// Conversions between screen pixels, world units of the orthographic camera
// and canvas anchors. "size" is the camera's orthographic half-height;
// operations that take a camera pointer use the main camera for null.
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class ResolutionHelper {
public:
    ResolutionHelper() = delete;

    // Which screen edge a height is measured from.
    enum class HeightStart { FromTop = 0, FromBottom = 1 };

    // 2 x size x screen width / screen height.
    static float CameraWidthInUnits(const engine::Camera& camera);
    static float CameraBoundX(const engine::Camera& camera);
    static float CameraHeightInUnits(const engine::Camera& camera);
    static float CameraBoundY(const engine::Camera& camera);
    // From (-width / 2, -size), CameraWidthInUnits wide and 2 x size tall.
    static engine::Rect CameraBounds(const engine::Camera& camera);

    static float HeightPixelToUnit(float height, const engine::Camera* camera = nullptr);
    static float WidthPixelToUnit(float width, const engine::Camera* camera = nullptr);
    // (+pointHeight from the bottom, -pointHeight from the top) + size - camera y.
    static float HeightOffsetFromPoint(float pointHeight, HeightStart start, const engine::Camera* camera = nullptr);

    // The screen's safe area as anchors over the canvas (0..1 per axis).
    static engine::Vec2 SafeAreaAnchorMin(const engine::Canvas& canvas);
    static engine::Vec2 SafeAreaAnchorMax(const engine::Canvas& canvas);
    // The band above the safe area: (1 - SafeAreaAnchorMax.y) x 10 x the canvas's reference pixels per unit.
    static float DistanceFromSafeArea(const engine::Canvas& canvas);

    // The half-height at which the camera shows exactly referenceWidth units across this screen.
    static float OrtographicSizeByReferenceWidth(float referenceWidth, const engine::Camera& camera);
};
