/*
 * Sorts a screen into phone or tablet by its pixels and density, and gives the canvas scaler the
 * match for that kind. The shorter overloads fill in the default matches or the current display,
 * and all end in the one that takes every value.
 */
#include "ui/screen/MobileResolutionHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"  // defines Component::GetComponent
#include "engine/platform/Display.h"
#include "engine/ui/Canvas.h"

namespace {
// The foldable whose inner screen reports a phone-sized diagonal but is laid out like a tablet.
constexpr int kFoldableWidth = 1768;
constexpr int kFoldableHeight = 2208;
constexpr float kFoldableDpi = 480.0f;
}  // namespace

float MobileResolutionHelper::DeviceDiagonalSizeInInches(float width, float height, float dpi) {
    // Written as a negation so that NaN, for which dpi > 0 is false, is turned away as well.
    if (!(dpi > 0) || !std::isfinite(dpi)) return 0;
    // For 1536 x 2048 pixels at 264 dpi the diagonal is 2560 pixels, about 9.7 inches.
    return std::hypot(width / dpi, height / dpi);
}

bool MobileResolutionHelper::IsTablet(int width, int height, float dpi) {
    // The general rule would say phone: a diagonal of about 2829 pixels at 480 dpi is 5.9 inches,
    // below the limit.
    if (height == kFoldableHeight && width == kFoldableWidth && dpi == kFoldableDpi) return true;
    const int shortSide = std::min(width, height);
    const int longSide = std::max(width, height);
    // Guards the division below; a screen without a size counts as a phone.
    if (shortSide <= 0) return false;
    const float aspect = static_cast<float>(longSide) / static_cast<float>(shortSide);
    // Both limits are strict. 1080 x 2400 has an aspect of 2.22, so it is a phone at any density.
    return DeviceDiagonalSizeInInches(static_cast<float>(width), static_cast<float>(height), dpi) >
               kTabletDiagonalInches &&
           aspect < kTabletMaxAspect;
}

void MobileResolutionHelper::AdjustCanvasScalerForDevice(engine::Canvas& canvas, int width, int height, float dpi,
                                                         float matchPhone, float matchTablet) {
    engine::CanvasScaler* scaler = canvas.GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    scaler->SetMatchWidthOrHeight(IsTablet(width, height, dpi) ? matchTablet : matchPhone);
}

void MobileResolutionHelper::AdjustCanvasScalerForDevice(engine::Canvas& canvas, int width, int height, float dpi) {
    AdjustCanvasScalerForDevice(canvas, width, height, dpi, kDefaultMatchPhone, kDefaultMatchTablet);
}

void MobileResolutionHelper::AdjustCanvasScalerForDevice(engine::Canvas& canvas) {
    AdjustCanvasScalerForDevice(canvas, kDefaultMatchPhone, kDefaultMatchTablet);
}

void MobileResolutionHelper::AdjustCanvasScalerForDevice(engine::Canvas& canvas, float matchPhone, float matchTablet) {
    AdjustCanvasScalerForDevice(canvas, engine::Display::width(), engine::Display::height(), engine::Display::dpi(),
                                matchPhone, matchTablet);
}
