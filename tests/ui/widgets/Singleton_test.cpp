/*
 * Checks the life of a Singleton component: made on first use, the same object across a scene
 * load, and made anew after its destruction. Probe counts its own Awake calls to show that
 * creation runs once. Destruction takes effect at the end of a frame, so the tests run one frame
 * before they expect IsCreated() to be false.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "support/EngineFixture.h"
#include "ui/widgets/Singleton.h"

namespace singletontest {

// It lives in a named namespace so that the object's name can be checked against the full type
// name, singletontest::Probe.
class Probe final : public Singleton<Probe> {
public:
    int awakened = 0;

protected:
    void Awake() override { ++awakened; }
};

}  // namespace singletontest

namespace {

using singletontest::Probe;

class SingletonTest : public testsupport::EngineTest {};

TEST_F(SingletonTest, FirstUseMakesOnePersistentObjectNamedAfterTheFullType) {
    EmptyScene();
    EXPECT_FALSE(Probe::IsCreated());
    Probe* probe = Probe::Instance();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(Probe::IsCreated());
    EXPECT_EQ(Probe::Instance(), probe);
    EXPECT_EQ(probe->awakened, 1);

    EXPECT_EQ(probe->gameObject().Name(), "singletontest::Probe");
    EXPECT_EQ(&probe->gameObject().GetScene(), &Scenes().PersistentScene());
    const engine::Vec3 position = probe->transform().position();
    EXPECT_EQ(position.x, 0.0f);
    EXPECT_EQ(position.y, 0.0f);

    LoadScene("Next", [](engine::Scene&) {});
    Frames(1);
    EXPECT_EQ(Probe::Instance(), probe) << "kept across scene loads";
    // One root means that the repeated Instance() calls and the scene load left no second object
    // behind.
    EXPECT_EQ(Scenes().PersistentScene().RootObjects().size(), 1u);
}

TEST_F(SingletonTest, DestroyingTheInstanceLetsTheNextUseMakeAFreshOne) {
    EmptyScene();
    Probe* first = Probe::Instance();
    engine::Destroy(&first->gameObject());
    EXPECT_EQ(Probe::Instance(), first) << "alive until the end of the frame";
    Frames(1);
    EXPECT_FALSE(Probe::IsCreated());

    Probe* second = Probe::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Probe::IsCreated());
    EXPECT_EQ(Scenes().PersistentScene().RootObjects().size(), 1u);
}

TEST_F(SingletonTest, RemovingJustTheComponentAlsoClearsIt) {
    Probe* first = Probe::Instance();
    // This destroys the component and not its game object, so the instance must be cleared by the
    // component's own end.
    engine::Destroy(first);
    Frames(1);
    EXPECT_FALSE(Probe::IsCreated());
    EXPECT_NE(Probe::Instance(), nullptr);
}

}  // namespace
