// Self controllers in the layout pass: run top down, each just before the
// layout group on its object, so the group places the children in the size
// the controller has just given its object, in the same pass; disabled or
// destroyed ones do not run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "support/UiFixture.h"

namespace engine::testing {
namespace {

// Sizes its object to a share of its parent's width and notes the order of calls.
class ShareOfParent final : public LayoutSelfController {
public:
    float share = 0.5f;
    std::vector<std::string>* calls = nullptr;
    void ControlLayout() override {
        if (calls) calls->push_back(gameObject().Name());
        RectTransform& t = transform();
        t.SetSizeDelta({t.ParentRect().width * share, 100});
    }
};

class LayoutControllers : public UiFixture {};

TEST_F(LayoutControllers, RunTopDownBeforeTheGroupOnTheirObject) {
    std::vector<std::string> calls;
    GameObject& outer = Child(Root(), "Outer", {0, 0}, {100, 100});
    auto& outerShare = outer.AddComponent<ShareOfParent>();
    outerShare.calls = &calls;
    auto& row = outer.AddComponent<HorizontalLayoutGroup>();
    row.childControlWidth = false;
    row.childForceExpandWidth = false;
    row.childAlignment = TextAnchor::UpperCenter;
    GameObject& tile = Child(outer, "Tile", {0, 0}, {10, 10});
    GameObject& inner = Child(tile, "Inner", {0, 0}, {1, 1});
    auto& innerShare = inner.AddComponent<ShareOfParent>();
    innerShare.calls = &calls;

    ui::UpdateLayout();
    EXPECT_EQ(calls, (std::vector<std::string>{"Outer", "Inner"}));
    // One pass: the outer object already has half the canvas's width...
    EXPECT_NEAR(outer.transform().rect().width, 540, 0.01f);
    // ...its row centred the tile in that width, not in the old 100...
    EXPECT_NEAR(tile.transform().anchoredPosition().x, 270, 0.01f);
    // ...and the controller below ran after both.
    EXPECT_NEAR(inner.transform().rect().width, 5, 0.01f);

    // A wider canvas (a screen of the same height, fitted by height): one pass again.
    scaler->SetMatchWidthOrHeight(1);
    Display::SetSize(1620, 1920);
    calls.clear();
    ui::UpdateLayout();
    EXPECT_EQ(calls, (std::vector<std::string>{"Outer", "Inner"}));
    EXPECT_NEAR(canvas->size().x, 1620, 0.01f);
    EXPECT_NEAR(tile.transform().anchoredPosition().x, 1620 / 4.0f, 0.01f);
}

TEST_F(LayoutControllers, DisabledAndDestroyedOnesDoNotRun) {
    std::vector<std::string> calls;
    GameObject& off = Child(Root(), "Off", {0, 0}, {10, 10});
    auto& disabled = off.AddComponent<ShareOfParent>();
    disabled.calls = &calls;
    disabled.SetEnabled(false);
    GameObject& gone = Child(Root(), "Gone", {0, 0}, {10, 10});
    auto& destroyed = gone.AddComponent<ShareOfParent>();
    destroyed.calls = &calls;
    Destroy(&destroyed);
    ui::UpdateLayout();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(off.transform().sizeDelta(), (Vec2{10, 10}));
}

}  // namespace
}  // namespace engine::testing
