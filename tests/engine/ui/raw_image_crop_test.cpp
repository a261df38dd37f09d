// A raw image cropped to fill keeps its picture's proportions on any
// rectangle: a portrait background behind a window on its side shows its
// middle band at its own shape instead of being stretched sideways.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "support/UiFixture.h"

namespace engine::testing {
namespace {

class RawImageCrop : public UiFixture {};

TEST_F(RawImageCrop, ShowsTheCentredPartOfThePictureThatHasTheRectanglesShape) {
    struct Case {
        const char* name;
        Vec2 rect;
        bool crop;
        Rect visible;
    };
    const std::vector<Case> cases = {
        {"same shape: all of it", {1080, 1920}, true, {0, 0, 1, 1}},
        {"on its side: a band across the middle", {1920, 1080}, true, {0, 0.5f - 0.158203f, 1, 0.316406f}},
        {"taller: the middle columns", {1080, 2400}, true, {0.1f, 0, 0.8f, 1}},
        {"not cropping: stretched whole", {1920, 1080}, false, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& o = Child(Root(), std::string("Picture ") + c.name, {0, 0}, c.rect);
        RawImage& image = o.AddComponent<RawImage>();
        image.SetTexture(std::make_shared<Texture2D>(540, 960));
        image.SetCropToFill(c.crop);
        const Rect uv = image.VisibleUvRect();
        EXPECT_NEAR(uv.x, c.visible.x, 1e-4f);
        EXPECT_NEAR(uv.y, c.visible.y, 1e-4f);
        EXPECT_NEAR(uv.width, c.visible.width, 1e-4f);
        EXPECT_NEAR(uv.height, c.visible.height, 1e-4f);
    }
}

TEST_F(RawImageCrop, WithoutATextureNothingIsCropped) {
    RawImage& image = Child(Root(), "Plain", {0, 0}, {1920, 1080}).AddComponent<RawImage>();
    image.SetCropToFill(true);
    const Rect uv = image.VisibleUvRect();
    EXPECT_EQ(uv, (Rect{0, 0, 1, 1}));
}

}  // namespace
}  // namespace engine::testing
