// Templates by name: instantiating under a parent or as a scene root, naming,
// and Awake seeing the whole template.
#include <gtest/gtest.h>

#include "engine/core/Prefabs.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;

// Has no behaviour; it exists to be found by its type.
class Part final : public engine::Component {};

// Looks for the template's deepest part when it wakes.
class Seeker final : public engine::Component {
public:
    // Holds the result of the latest Awake, so it is meaningful only once awakes is above zero.
    bool sawPart = false;
    int awakes = 0;

protected:
    void Awake() override {
        ++awakes;
        sawPart = gameObject().GetComponentInChildren<Part>(true) != nullptr;
    }
};

// Registers one template before each test: a root with a Seeker, and a Part two levels down at
// Inner/Deep. Tests start in an empty scene, so they can count its root objects exactly.
class PrefabsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Prefabs::Register("Cells/Cell", [](GameObject& root) {
            root.AddComponent<Seeker>();  // added before the part exists
            root.AddChild("Inner").AddChild("Deep").AddComponent<Part>();
        });
        EmptyScene();
    }
    void TearDown() override {
        // Registrations are static and would otherwise stay in place for tests that run later.
        engine::Prefabs::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(PrefabsTest, InstanceIsNamedAfterTheTemplateAndAwakeSeesAllOfIt) {
    GameObject& parent = Scenes().ActiveScene()->CreateObject("Grid");
    // An existing child makes the index check below meaningful: in an empty parent, first and last
    // would both be index 0.
    parent.AddChild("First");
    GameObject* cell = engine::Prefabs::Instantiate("Cells/Cell", parent);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Name(), "Cell");
    EXPECT_EQ(cell->Parent(), &parent);
    EXPECT_EQ(cell->SiblingIndex(), 1) << "appended last";
    auto* seeker = cell->GetComponent<Seeker>();
    // Exactly one Awake, and it found the part. Had the seeker woken as soon as it was added to
    // the root, Inner and Deep would not have existed yet.
    EXPECT_EQ(seeker->awakes, 1);
    EXPECT_TRUE(seeker->sawPart);
    EXPECT_NE(cell->FindChild("Inner/Deep"), nullptr);
}

TEST_F(PrefabsTest, InstancesAreIndependentAndCanBeSceneRoots) {
    // Passing a scene instead of a parent object makes the instance a root, which is why Parent()
    // is null below.
    GameObject* a = engine::Prefabs::Instantiate("Cells/Cell", *Scenes().ActiveScene());
    GameObject* b = engine::Prefabs::Instantiate("Cells/Cell", *Scenes().ActiveScene());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(Scenes().ActiveScene()->RootObjects().size(), 2u);
}

// The instance is built in full under the hidden parent, but its components do not wake until the
// parent is shown, and then they wake once.
TEST_F(PrefabsTest, AnInactiveParentDefersAwakeUntilShown) {
    GameObject& parent = Scenes().ActiveScene()->CreateObject("Hidden");
    parent.SetActive(false);
    GameObject* cell = engine::Prefabs::Instantiate("Cells/Cell", parent);
    EXPECT_EQ(cell->GetComponent<Seeker>()->awakes, 0);
    parent.SetActive(true);
    EXPECT_EQ(cell->GetComponent<Seeker>()->awakes, 1);
}

TEST_F(PrefabsTest, UnknownNamesAreLoggedAndGiveNothing) {
    // Has to exist before the failing call, so that the error is logged while the capture is
    // listening.
    testsupport::LogCapture log(engine::LogLevel::Error);
    GameObject& parent = Scenes().ActiveScene()->CreateObject("Grid");
    EXPECT_EQ(engine::Prefabs::Instantiate("Cells/Missing", parent), nullptr);
    EXPECT_TRUE(log.Has("Prefabs: no template named \"Cells/Missing\"", engine::LogLevel::Error));
    // A failed lookup leaves no empty object behind under the parent.
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_FALSE(engine::Prefabs::Has("Cells/Missing"));
    EXPECT_TRUE(engine::Prefabs::Has("Cells/Cell"));
    engine::Prefabs::Unregister("Cells/Cell");
    EXPECT_FALSE(engine::Prefabs::Has("Cells/Cell"));
}

// The instance name is the text after the last slash, or the whole name when there is no slash.
TEST(PrefabNames, InstanceNameIsTheLastPart) {
    EXPECT_EQ(engine::Prefabs::InstanceName("Popup/PopupGeneric"), "PopupGeneric");
    EXPECT_EQ(engine::Prefabs::InstanceName("Star"), "Star");
    EXPECT_EQ(engine::Prefabs::InstanceName("A/B/C"), "C");
}

}  // namespace
