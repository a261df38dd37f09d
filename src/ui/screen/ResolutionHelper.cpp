/*
 * Converts between pixels, world units and anchors by plain ratios, reading the display on each
 * call and keeping no state. The camera's half-height is the base: its width follows from the
 * screen's proportions, and the pixel conversions take a share of those extents. The anchor
 * functions instead divide the safe area by the canvas's pixel rectangle.
 */
#include "ui/screen/ResolutionHelper.h"

#include "engine/platform/Display.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace {
const engine::Camera& OrMain(const engine::Camera* camera) { return camera ? *camera : engine::Camera::main(); }
float ScreenWidth() { return static_cast<float>(engine::Display::width()); }
float ScreenHeight() { return static_cast<float>(engine::Display::height()); }
// The canvas's pixel rectangle, never zero wide or tall.
engine::Vec2 CanvasPixels(const engine::Canvas& canvas) {
    // An empty side becomes 1, so the anchor functions never divide by zero.
    const engine::PixelRect r = canvas.pixelRect();
    return {r.width > 0 ? r.width : 1.0f, r.height > 0 ? r.height : 1.0f};
}
}  // namespace

float ResolutionHelper::CameraWidthInUnits(const engine::Camera& camera) {
    // Half-height 5 on a 1080 x 1920 screen gives 10 x 1080 / 1920 = 5.625 units.
    return 2 * camera.orthographicSize() * ScreenWidth() / ScreenHeight();
}

float ResolutionHelper::CameraBoundX(const engine::Camera& camera) { return CameraWidthInUnits(camera) / 2; }

float ResolutionHelper::CameraHeightInUnits(const engine::Camera& camera) { return 2 * camera.orthographicSize(); }

float ResolutionHelper::CameraBoundY(const engine::Camera& camera) { return camera.orthographicSize(); }

engine::Rect ResolutionHelper::CameraBounds(const engine::Camera& camera) {
    const float width = CameraWidthInUnits(camera);
    // Centred on the origin; the camera's position is not added.
    return {-width / 2, -camera.orthographicSize(), width, 2 * camera.orthographicSize()};
}

float ResolutionHelper::HeightPixelToUnit(float height, const engine::Camera* camera) {
    // With half-height 5 on a screen 1920 pixels high, 192 pixels make 1 unit.
    return 2 * OrMain(camera).orthographicSize() * height / ScreenHeight();
}

float ResolutionHelper::WidthPixelToUnit(float width, const engine::Camera* camera) {
    return CameraWidthInUnits(OrMain(camera)) * width / ScreenWidth();
}

float ResolutionHelper::HeightOffsetFromPoint(float pointHeight, HeightStart start, const engine::Camera* camera) {
    const engine::Camera& c = OrMain(camera);
    const float signedHeight = start == HeightStart::FromBottom ? pointHeight : -pointHeight;
    return signedHeight + c.orthographicSize() - c.position().y;
}

engine::Vec2 ResolutionHelper::SafeAreaAnchorMin(const engine::Canvas& canvas) {
    const engine::Rect safe = engine::Display::safeArea();
    const engine::Vec2 pixels = CanvasPixels(canvas);
    return {safe.x / pixels.x, safe.y / pixels.y};
}

engine::Vec2 ResolutionHelper::SafeAreaAnchorMax(const engine::Canvas& canvas) {
    const engine::Rect safe = engine::Display::safeArea();
    const engine::Vec2 pixels = CanvasPixels(canvas);
    return {(safe.x + safe.width) / pixels.x, (safe.y + safe.height) / pixels.y};
}

float ResolutionHelper::DistanceFromSafeArea(const engine::Canvas& canvas) {
    // A safe area that ends at 0.95 of the canvas height, with 100 reference pixels per unit,
    // gives 0.05 x 10 x 100 = 50.
    return (1 - SafeAreaAnchorMax(canvas).y) * 10 * canvas.referencePixelsPerUnit();
}

float ResolutionHelper::OrtographicSizeByReferenceWidth(float referenceWidth, const engine::Camera& camera) {
    // Width grows in step with half-height, so one scaling is exact: a half-height of 5 that shows
    // 5.625 units becomes 10 for a reference width of 11.25.
    return camera.orthographicSize() * referenceWidth / CameraWidthInUnits(camera);
}
