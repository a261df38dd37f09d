/*
 * Builds a banner as a canvas with a coloured, labelled strip, and places it again each frame from
 * the display's safe area. Build sets the component's size and position before the first
 * placement; after that LateUpdate finds the strip by its child name, so the name must be the same
 * in both.
 */
#include "ads/network/TestBannerStrip.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

TestBannerStrip& TestBannerStrip::Build(engine::GameObject& root, BannerSize size, BannerPosition position) {
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kSortingOrder);
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0);

    engine::GameObject& strip = root.AddChild("Strip");
    auto& image = strip.AddComponent<engine::Image>();
    image.SetColor({0.13f, 0.55f, 0.45f, 1});
    engine::GameObject& text = strip.AddChild("Text");
    text.transform().Stretch();
    auto& label = text.AddComponent<engine::Label>();
    label.SetText("Test ad banner");
    label.SetFontSize(46);
    label.SetBold(true);
    label.SetColor({1, 1, 1, 1});
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);

    auto& banner = root.AddComponent<TestBannerStrip>();
    banner.size_ = size;
    banner.position_ = position;
    // Places the strip at once instead of leaving it unplaced until the component's first own
    // update.
    banner.LateUpdate();
    return banner;
}

void TestBannerStrip::LateUpdate() {
    engine::GameObject* strip = gameObject().FindChild("Strip");
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!strip || !canvas) return;
    // Display values are in pixels and the strip is laid out in canvas units, hence the divisions
    // below. A factor that is not positive would break them, so 1 stands in.
    const float scale = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    const engine::Rect safe = engine::Display::safeArea();
    const bool bottom = position_ == BannerPosition::Bottom;
    // The safe area's y counts from the bottom, so the top inset is what remains above it: height
    // 2000, y 60 and safe height 1840 leave 100 pixels, or 50 units at scale 2.
    const float inset = bottom ? safe.y / scale
                               : (static_cast<float>(engine::Display::height()) - safe.y - safe.height) / scale;
    // A width of zero or less asks for the full width of the safe area.
    const float width = size_.width > 0 ? size_.width : safe.width / scale;
    strip->transform().Pin({0.5f, bottom ? 0.0f : 1.0f}, {0, bottom ? inset : -inset}, {width, size_.height});
}
