#pragma once
// Tells phones from tablets and sets how a canvas scales on each: phones fit
// the reference width, tablets (wider for their height) the reference height,
// so neither crops the interface.
namespace engine {
class Canvas;
}

class MobileResolutionHelper {
public:
    MobileResolutionHelper() = delete;

    // The screen's diagonal in inches; 0 when the density is unknown (0 or
    // not a number), so an unknown screen counts as a phone.
    static float DeviceDiagonalSizeInInches(float width, float height, float dpi);

    // A tablet: the one foldable screen measured as 1768 x 2208 at 480 dpi
    // (its diagonal alone says phone), or a diagonal above 6.5 inches with the
    // long side less than twice the short one.
    static bool IsTablet(int width, int height, float dpi);

    // Sets the canvas scaler's match to matchTablet on a tablet, else
    // matchPhone; nothing when the canvas has no scaler.
    static void AdjustCanvasScalerForDevice(engine::Canvas& canvas, int width, int height, float dpi,
                                            float matchPhone, float matchTablet);
    static void AdjustCanvasScalerForDevice(engine::Canvas& canvas, int width, int height, float dpi);
    // The same for the current screen.
    static void AdjustCanvasScalerForDevice(engine::Canvas& canvas);
    static void AdjustCanvasScalerForDevice(engine::Canvas& canvas, float matchPhone, float matchTablet);

    static constexpr float kTabletDiagonalInches = 6.5f;
    static constexpr float kTabletMaxAspect = 2.0f;
    static constexpr float kDefaultMatchPhone = 0.0f;
    static constexpr float kDefaultMatchTablet = 1.0f;
};
