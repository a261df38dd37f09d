// Rotated rounded images, drawn by the software renderer that makes the
// headless screenshots: nothing may show outside the rounded outline (the
// slices' see-through texels once leaked as white spikes at the corners) and
// a translucent shape must be evenly covered inside (overlapping slices show
// as a darker seam).
#include <gtest/gtest.h>

#include "support/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "support/UiFixture.h"

namespace engine::testing {
using testsupport::Picture;
using testsupport::Rgb;

namespace {


// The image's outline on screen: centre, unit axes and half extents in pixels.
struct Outline {
    Vec2 centre, across, along;
    float halfWidth = 0, halfHeight = 0, radius = 0;

    // Signed distance in pixels from a screen point to the rounded outline (negative inside).
    float Distance(Vec2 p) const {
        const Vec2 d = p - centre;
        const float qx = std::abs(d.x * across.x + d.y * across.y) - (halfWidth - radius);
        const float qy = std::abs(d.x * along.x + d.y * along.y) - (halfHeight - radius);
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    }
};

Outline OutlineOf(const RectTransform& t, float radius) {
    Vec2 world[4];
    t.GetWorldCorners(world);  // lower-left, upper-left, upper-right, lower-right
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = Camera::main().WorldToScreenPoint({world[i].x, world[i].y, 0}).XY();
    Outline o;
    o.centre = (screen[0] + screen[2]) * 0.5f;
    const Vec2 width = screen[3] - screen[0], height = screen[1] - screen[0];
    o.halfWidth = width.Length() * 0.5f, o.halfHeight = height.Length() * 0.5f;
    o.across = width * (0.5f / o.halfWidth), o.along = height * (0.5f / o.halfHeight);
    o.radius = radius * (o.halfWidth * 2 / t.rect().width);
    return o;
}

class RotatedImage : public UiFixture {
protected:
    void TearDown() override {
        ui::SetClearColor(savedClear_);
        UiFixture::TearDown();
    }

    // Draws one rounded bar over black and returns the screenshot.
    std::unique_ptr<Picture> Draw() {
        savedClear_ = ui::ClearColor();
        ui::SetClearColor({0, 0, 0, 1});
        const auto path = std::filesystem::temp_directory_path() / "letterloom_rotated_bar.png";
        EXPECT_TRUE(ui::Screenshot(path.string()));
        auto shot = std::make_unique<Picture>(path.string());
        std::filesystem::remove(path);
        return shot;
    }

    Color savedClear_{};
};

struct BarCase {
    float rotation;
    Vec2 size;    // thickness x length, canvas units
    float radius;  // corner radius, canvas units
    float alpha;
};

TEST_F(RotatedImage, ShowsNothingOutsideItsOutlineAndCoversItsInsideEvenly) {
    const BarCase cases[] = {
        {0, {80, 420}, 40, 1},      {-90, {80, 420}, 40, 1},   {30, {80, 420}, 40, 1},
        {-45, {90, 515.7f}, 45, 1}, {-45, {90, 515.7f}, 45, 0.6f}, {135, {75, 300}, 37.5f, 0.6f},
        {-63.4f, {61, 333}, 30.5f, 0.6f}, {12, {25, 200}, 12.5f, 1}, {0, {25, 200}, 12.5f, 0.6f},
    };
    const Color colour{0.9f, 0.45f, 0.1f, 1};
    for (const BarCase& c : cases) {
        SCOPED_TRACE("rotation " + std::to_string(c.rotation) + " size " + std::to_string(c.size.y) + " alpha " +
                     std::to_string(c.alpha));
        GameObject& object = Child(Root(), "Bar", {0, 0}, c.size);
        object.transform().SetLocalRotation(c.rotation);
        Image& bar = object.AddComponent<Image>();
        bar.SetSprite(Sprite::RoundedRect(c.radius));
        bar.SetColor({colour.r, colour.g, colour.b, c.alpha});
        const auto shot = Draw();
        ASSERT_TRUE(shot->ok());
        const Outline outline = OutlineOf(object.transform(), c.radius);
        const Rgb inside{int(std::lround(255 * colour.r * c.alpha)), int(std::lround(255 * colour.g * c.alpha)),
                         int(std::lround(255 * colour.b * c.alpha))};

        int leaks = 0, uneven = 0, insideCount = 0;
        const int reach = static_cast<int>(std::ceil(std::max(outline.halfWidth, outline.halfHeight))) + 4;
        const int cx = static_cast<int>(outline.centre.x), cy = static_cast<int>(outline.centre.y);
        for (int y = std::max(0, cy - reach); y < std::min(shot->height(), cy + reach); ++y)
            for (int x = std::max(0, cx - reach); x < std::min(shot->width(), cx + reach); ++x) {
                const float d = outline.Distance({x + 0.5f, y + 0.5f});
                const Rgb p = shot->At(x, y);
                // The soft edge may reach a pixel further out at a third of the
                // colour; beyond that everything stays clear.
                const int lit = std::max({p.r, p.g, p.b});
                if ((d > 1.0f && lit > inside.r / 3) || (d > 2.0f && lit > 6)) {
                    ++leaks;
                } else if (d < -1.5f) {
                    ++insideCount;
                    if (std::abs(p.r - inside.r) > 4 || std::abs(p.g - inside.g) > 4 || std::abs(p.b - inside.b) > 4)
                        ++uneven;
                }
            }
        EXPECT_GT(insideCount, 1000);
        EXPECT_EQ(leaks, 0) << "pixels lit outside the outline";
        EXPECT_EQ(uneven, 0) << "pixels inside not in the bar's colour";
        DestroyImmediate(&object);
    }
}

}  // namespace
}  // namespace engine::testing
