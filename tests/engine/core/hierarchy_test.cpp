/*
 * Checks the object tree and the geometry that rests on it: lookups by name, path and component
 * type, moves between parents, sibling order, and the way RectTransform turns anchors, pivot,
 * offsets, scale and rotation into rectangles and positions. The object tests build a small tree
 * in an empty scene and read the results right after the setters, without running a frame. The
 * anchor cases are rows of a table that AnchorMath runs against a parent of 200 by 100. The JSON
 * test at the end needs no scene.
 */
#include <cctype>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class HierarchyTest : public testsupport::EngineTest {};

// An empty component, used to count matches by type.
class Marker : public Component {};

TEST_F(HierarchyTest, FindByNameAndPathSeesOnlyActiveObjects) {
    Scene& scene = EmptyScene();
    GameObject& canvas = scene.CreateObject("Canvas");
    GameObject& grid = canvas.AddChild("Grid");
    grid.AddChild("Cell");
    // Deep is itself switched on, but it sits under an inactive parent, and that is enough to hide
    // it from GameObject::Find.
    canvas.AddChild("Hidden", false).AddChild("Deep");

    EXPECT_EQ(GameObject::Find("Grid"), &grid);
    EXPECT_EQ(GameObject::Find("Canvas/Grid/Cell"), grid.FindChild("Cell"));
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);
    EXPECT_NE(canvas.FindChild("Hidden/Deep"), nullptr) << "child lookups include inactive objects";
    EXPECT_EQ(canvas.FindChild("Nope"), nullptr);
    EXPECT_EQ(grid.FindChild("Cell")->Path(), "Canvas/Grid/Cell");
}

TEST_F(HierarchyTest, ComponentSearchesRespectActivity) {
    Scene& scene = EmptyScene();
    GameObject& root = scene.CreateObject("Root");
    GameObject& off = root.AddChild("Off", false);
    off.AddComponent<Marker>();
    root.AddChild("On").AddComponent<Marker>();
    // The default search skips the marker on the inactive child; passing true counts it as well.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    // The search upwards begins with the object itself, so it returns off's own transform and not
    // that of root.
    EXPECT_EQ(off.GetComponentInParent<RectTransform>(), &off.transform());
}

TEST_F(HierarchyTest, ReparentingRefusesCyclesAndMovesOwnership) {
    Scene& scene = EmptyScene();
    GameObject& a = scene.CreateObject("A");
    GameObject& b = a.AddChild("B");
    GameObject& c = scene.CreateObject("C");
    // The call is refused without an exception and leaves the tree as it was: a remains a root.
    a.SetParent(&b);  // would be a cycle
    EXPECT_EQ(a.Parent(), nullptr);
    // The child leaves its old parent's list and joins the new one, so b is never listed under
    // both.
    b.SetParent(&c);
    EXPECT_EQ(b.Parent(), &c);
    EXPECT_EQ(a.ChildCount(), 0u);
    EXPECT_EQ(c.Child(0), &b);
}

TEST_F(HierarchyTest, ReparentingWithWorldPositionStaysKeepsTheWorldPosition) {
    Scene& scene = EmptyScene();
    GameObject& a = scene.CreateObject("A");
    a.transform().SetLocalPosition({10, 20});
    a.transform().SetLocalScale({2, 2, 1});
    GameObject& b = scene.CreateObject("B");
    b.transform().SetLocalPosition({1, 1});
    // a maps a local point p to (10, 20) + 2p. To stay at world (1, 1), b gets the local position
    // (-4.5, -9.5) and the local scale 0.5.
    b.SetParent(&a, true);
    EXPECT_NEAR(b.transform().position().x, 1, 1e-4);
    EXPECT_NEAR(b.transform().position().y, 1, 1e-4);
    EXPECT_NEAR(b.transform().localScale().x, 0.5, 1e-5);
}

TEST_F(HierarchyTest, SiblingOrderCanBeChanged) {
    Scene& scene = EmptyScene();
    GameObject& p = scene.CreateObject("P");
    GameObject& first = p.AddChild("1");
    GameObject& second = p.AddChild("2");
    first.SetAsLastSibling();
    EXPECT_EQ(p.Child(0), &second);
    EXPECT_EQ(first.SiblingIndex(), 1);
}

// One row of the layout table. The rectangle is relative to the child's own pivot: a 50 by 20
// child with pivot (0, 1) starts at (0, -20). The expected position is measured from the parent's
// pivot, which is its centre in this test.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect expectedRect;   // local rect
    Vec2 expectedLocal;  // local position of the pivot
};

class AnchorMath : public testsupport::EngineTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorMath, RectAndPositionInsideA200x100Parent) {
    const AnchorCase& c = GetParam();
    Scene& scene = EmptyScene();
    GameObject& parent = scene.CreateObject("Parent");
    // With the pivot in the middle, the parent reaches from -100 to 100 across and from -50 to 50
    // upwards, so the anchor (0, 1) lies at (-100, 50).
    parent.transform().SetSizeDelta({200, 100});  // pivot at its centre
    GameObject& child = parent.AddChild("Child");
    RectTransform& t = child.transform();
    t.SetAnchors(c.anchorMin, c.anchorMax);
    t.SetPivot(c.pivot);
    t.SetAnchoredPosition(c.anchored);
    t.SetSizeDelta(c.sizeDelta);
    EXPECT_EQ(t.rect(), c.expectedRect) << c.name;
    EXPECT_NEAR(t.localPosition().x, c.expectedLocal.x, 1e-4) << c.name;
    EXPECT_NEAR(t.localPosition().y, c.expectedLocal.y, 1e-4) << c.name;
    // Pin takes one point for both anchors and the pivot, so only rows where all three agree can
    // be repeated with it. These are the first two.
    if (c.anchorMin == c.anchorMax && c.anchorMin == c.pivot) {
        // Pinned at one point: the same rectangle in one call.
        RectTransform& pinned = parent.AddChild("Pinned").transform();
        pinned.Pin(c.anchorMin, c.anchored, c.sizeDelta);
        EXPECT_EQ(pinned.rect(), c.expectedRect) << c.name;
        EXPECT_NEAR(pinned.localPosition().x, c.expectedLocal.x, 1e-4) << c.name;
        EXPECT_NEAR(pinned.localPosition().y, c.expectedLocal.y, 1e-4) << c.name;
    }
}

// The size is the anchor span times the parent's size, plus sizeDelta: "stretch with insets" gives
// 200 - 20 = 180 by 100 - 10 = 90, starting at (-90, -45) for a centred pivot. The position is the
// anchor point plus the anchored position: "top-left point" gives (-100 + 10, 50 - 5) = (-90, 45),
// and "stretch width, bottom" gives -50 + 10 = -40 in y.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorMath,
    ::testing::Values(
        AnchorCase{"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {-25, -10, 50, 20}, {0, 0}},
        AnchorCase{"top-left point, top-left pivot", {0, 1}, {0, 1}, {0, 1}, {10, -5}, {50, 20}, {0, -20, 50, 20}, {-90, 45}},
        AnchorCase{"stretch all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0}},
        AnchorCase{"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -10}, {-90, -45, 180, 90}, {5, 0}},
        AnchorCase{"stretch width, bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {-100, 0, 200, 30}, {0, -40}}),
    [](const ::testing::TestParamInfo<AnchorCase>& info) {
        std::string name = info.param.name;
        // GoogleTest allows only letters, digits and underscores in these names, so "stretch all"
        // becomes "stretch_all". Names must still differ after this. The cast is needed because
        // isalnum is undefined for negative char values.
        for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(HierarchyTest, OffsetsMoveCornersIndependently) {
    Scene& scene = EmptyScene();
    GameObject& parent = scene.CreateObject("Parent");
    parent.transform().SetSizeDelta({200, 100});
    RectTransform& t = parent.AddChild("C").transform();
    t.Stretch();
    t.SetOffsetMin({10, 20});
    t.SetOffsetMax({-30, -40});
    // The offsets cut into the stretched rectangle from both sides: 200 - 10 - 30 = 160 and 100 -
    // 20 - 40 = 40.
    EXPECT_EQ(t.rect().Size(), (Vec2{160, 40}));
    EXPECT_EQ(t.offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(t.offsetMax(), (Vec2{-30, -40}));
}

TEST_F(HierarchyTest, WorldMatrixComposesScaleRotationAndTranslation) {
    Scene& scene = EmptyScene();
    GameObject& parent = scene.CreateObject("Parent");
    parent.transform().SetLocalPosition({100, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& child = parent.AddChild("Child");
    child.transform().SetLocalPosition({10, 0});
    // The child's (10, 0) is scaled to (20, 0), turned by 90 degrees to (0, 20) and then moved to
    // (100, 20). Another order of these steps would give a different point.
    const Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 100, 1e-3);
    EXPECT_NEAR(p.y, 20, 1e-3);
    EXPECT_NEAR(child.transform().rotation(), 90, 1e-5);
    // Takes a world position, so the parent's transform has to be undone: the local position
    // becomes (0, 50), which the parent scales to (0, 100), turns to (-100, 0) and moves to the
    // origin.
    child.transform().SetPosition({0, 0});
    EXPECT_NEAR(child.transform().position().x, 0, 1e-3);
    EXPECT_NEAR(child.transform().position().y, 0, 1e-3);
}

}  // namespace

namespace {
TEST(JsonFloat, SavesTheShortestTextThatReadsBack) {
    nlohmann::json j = engine::Color{0.8f, 0.1f, 1.0f, 0.0f};
    // Widened to double, 0.8f would print as 0.800000011920929; the short text still reads back as
    // the same float. The keys are in alphabetical order because nlohmann::json sorts them by
    // default.
    EXPECT_EQ(j.dump(), R"({"a":0.0,"b":1.0,"g":0.1,"r":0.8})");
    EXPECT_EQ(j.get<engine::Color>(), (engine::Color{0.8f, 0.1f, 1.0f, 0.0f}));
}
}  // namespace
