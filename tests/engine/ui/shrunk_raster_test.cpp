// A picture or text shrunk by its transforms' scales (a popup popping in) is
// drawn from the texture of its laid-out size, scaled down, instead of a new
// texture (and font size) every frame of the animation; a grown, tiny or
// unscaled one is rasterised at the size it is shown.
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/UiFixture.h"

namespace engine::testing {
namespace {

struct Drawn {
    TextureKey key;
    float width = 0;  // on screen, pixels
};

Drawn OnlyBatch(const DrawList& list) {
    EXPECT_EQ(list.batches().size(), 1u);
    if (list.batches().empty()) return {};
    const DrawBatch& batch = list.batches()[0];
    float x0 = 1e9f, x1 = -1e9f;
    for (int i = 0; i < batch.vertexCount; ++i) {
        const float x = list.vertices()[static_cast<std::size_t>(batch.firstVertex + i)].position.x;
        x0 = std::min(x0, x), x1 = std::max(x1, x);
    }
    return {batch.texture, x1 - x0};
}

TEST_F(UiFixture, ShrunkPicturesUseTheTextureOfTheirLaidOutSize) {
    struct Case {
        const char* name;
        float parentScale, ownScale;
        int textureSize;  // of the 100 x 100 circle
        float shownWidth;
    };
    const Case cases[] = {
        {"unscaled", 1, 1, 100, 100},
        {"half size", 0.5f, 1, 100, 50},
        {"half of a half", 0.5f, 0.5f, 100, 25},
        {"a shrunk parent, a grown child: as laid out", 0.5f, 2, 100, 100},
        {"grown: drawn sharp at its size", 1.2f, 1, 120, 120},
        {"mirrored and halved", -0.5f, 1, 100, 50},
        {"a speck: a texture of its own size", 0.01f, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = Child(Root(), "Parent", {0, 0}, {100, 100});
        GameObject& dot = Child(parent, "Dot", {0, 0}, {100, 100});
        dot.AddComponent<Image>().SetSprite(Sprite::Circle());
        parent.transform().SetLocalScale({c.parentScale, c.parentScale, 1});
        dot.transform().SetLocalScale({c.ownScale, c.ownScale, 1});
        DrawList list;
        ui::BuildDrawList(list);
        const Drawn drawn = OnlyBatch(list);
        EXPECT_EQ(drawn.key.kind, TextureKind::Circle);
        EXPECT_EQ(drawn.key.a, c.textureSize);
        EXPECT_EQ(drawn.key.b, c.textureSize);
        EXPECT_NEAR(drawn.width, c.shownWidth, 0.5f);
        DestroyImmediate(&parent);
    }
}

TEST_F(UiFixture, TheCanvasScaleIsTheLaidOutSizeNotAShrink) {
    Reset(540, 960);  // the canvas scales the 1080 x 1920 layout by half
    Child(Root(), "Dot", {0, 0}, {100, 100}).AddComponent<Image>().SetSprite(Sprite::Circle());
    DrawList list;
    ui::BuildDrawList(list);
    const Drawn drawn = OnlyBatch(list);
    EXPECT_EQ(drawn.key.a, 50);
    EXPECT_NEAR(drawn.width, 50, 0.5f);
}

TEST_F(UiFixture, ShrunkTextKeepsItsFontSizeAndShrinksOnScreen) {
    GameObject& parent = Child(Root(), "Parent", {0, 0}, {600, 100});
    Label& label = Child(parent, "Text", {0, 0}, {600, 100}).AddComponent<Label>();
    label.SetText("Level");
    DrawList list;
    ui::BuildDrawList(list);
    const Drawn full = OnlyBatch(list);
    ASSERT_EQ(full.key.kind, TextureKind::Text);
    for (float scale : {0.9f, 0.5f, 0.25f}) {
        SCOPED_TRACE(scale);
        parent.transform().SetLocalScale({scale, scale, 1});
        ui::BuildDrawList(list);
        const Drawn shrunk = OnlyBatch(list);
        EXPECT_EQ(shrunk.key.a, full.key.a);  // the same font size, so the same texture
        EXPECT_EQ(shrunk.key.text, full.key.text);
        EXPECT_NEAR(shrunk.width, full.width * scale, 1.0f);
    }
}

}  // namespace
}  // namespace engine::testing
