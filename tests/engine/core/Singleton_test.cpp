// The lazily made, process-wide component: its object, its one-time
// initialisation, the guard against a second copy, and starting afresh.
#include "engine/core/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace singletontest {

// Named after its type; counts its initialisations.
class Probe final : public engine::Singleton<Probe> {
public:
    // Belongs to the object and not to the class, so a newly made instance counts from zero again.
    int initialised = 0;

protected:
    void InitialiseInstance() override { ++initialised; }
};

// Names its object itself, and asks for itself while initialising.
class NamedProbe final : public engine::Singleton<NamedProbe> {
public:
    // Replaces the full type name as the name of the object. ServiceName() still gives the type.
    static constexpr const char* kObjectName = "Named";
    NamedProbe* seenWhileInitialising = nullptr;

protected:
    // Runs inside the first Instance() call. The nested call can return this object only because
    // it is already recorded as the instance before it is initialised; otherwise it would try to
    // make another one.
    void InitialiseInstance() override { seenWhileInitialising = &Instance(); }
};

}  // namespace singletontest

namespace {

using singletontest::NamedProbe;
using singletontest::Probe;

class SingletonTest : public testsupport::EngineTest {};

TEST_F(SingletonTest, FirstUseMakesOnePersistentObjectNamedAfterTheFullType) {
    EmptyScene();
    // Holds only if no instance is left over from an earlier test, so it also depends on the
    // fixture's clean-up.
    EXPECT_FALSE(Probe::IsCreated());
    Probe* probe = &Probe::Instance();
    EXPECT_TRUE(Probe::IsCreated());
    EXPECT_EQ(&Probe::Instance(), probe);
    EXPECT_EQ(probe->initialised, 1);

    EXPECT_EQ(probe->gameObject().Name(), "singletontest::Probe");
    // Living in the persistent scene is what lets the object outlast the scene load further down.
    EXPECT_EQ(&probe->gameObject().GetScene(), &Scenes().PersistentScene());
    const engine::Vec3 position = probe->transform().position();
    EXPECT_EQ(position.x, 0.0f);
    EXPECT_EQ(position.y, 0.0f);

    LoadScene("Next", [](engine::Scene&) {});
    Frames(1);
    EXPECT_EQ(&Probe::Instance(), probe) << "kept across scene loads";
    EXPECT_EQ(Scenes().PersistentScene().RootObjects().size(), 1u);
    EXPECT_EQ(probe->initialised, 1);
}

TEST_F(SingletonTest, AServiceCanNameItsObjectAndFindsItselfWhileInitialising) {
    NamedProbe& probe = NamedProbe::Instance();
    EXPECT_EQ(probe.gameObject().Name(), "Named");
    EXPECT_EQ(NamedProbe::ObjectName(), "Named");
    EXPECT_EQ(NamedProbe::ServiceName(), "singletontest::NamedProbe");
    EXPECT_EQ(probe.seenWhileInitialising, &probe);
    // A single root object shows that the nested Instance() call did not create a second one.
    EXPECT_EQ(Scenes().PersistentScene().RootObjects().size(), 1u);
}

TEST_F(SingletonTest, DestroyingTheInstanceLetsTheNextUseMakeAFreshOne) {
    EmptyScene();
    Probe* first = &Probe::Instance();
    // Destruction waits for the end of the frame, so until Frames(1) has run, Instance() keeps
    // returning the old object and does not build a replacement beside it.
    engine::Destroy(&first->gameObject());
    EXPECT_EQ(&Probe::Instance(), first) << "alive until the end of the frame";
    Frames(1);
    EXPECT_FALSE(Probe::IsCreated());

    Probe& second = Probe::Instance();
    EXPECT_TRUE(Probe::IsCreated());
    // A count of 1 on the new object means that it was initialised itself. Comparing its address
    // with the old one would prove nothing, since freed memory can be used again.
    EXPECT_EQ(second.initialised, 1);
    EXPECT_EQ(Scenes().PersistentScene().RootObjects().size(), 1u);
}

TEST_F(SingletonTest, RemovingJustTheComponentAlsoClearsIt) {
    Probe* first = &Probe::Instance();
    // Destroys the component but not the object that carries it, so the clearing has to hang on
    // the component's own end.
    engine::Destroy(first);
    Frames(1);
    EXPECT_FALSE(Probe::IsCreated());
    EXPECT_EQ(Probe::Instance().initialised, 1);
}

TEST_F(SingletonTest, ACopyAddedByHandBesideTheInstanceRemovesItself) {
    EmptyScene();
    Probe& instance = Probe::Instance();
    testsupport::LogCapture log;
    engine::GameObject& stray = Scenes().ActiveScene()->CreateObject("Stray");
    // The reference stays usable until the frame ends, because the copy's removal is deferred.
    // After Frames(1) it dangles, so the later checks go through stray and instance.
    Probe& copy = stray.AddComponent<Probe>();
    EXPECT_EQ(copy.initialised, 0) << "a copy never initialises";
    EXPECT_TRUE(log.Contains("singletontest::Probe: a second instance was removed"));
    Frames(1);
    EXPECT_EQ(stray.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(&Probe::Instance(), &instance);
    EXPECT_TRUE(Probe::IsCreated()) << "the copy going leaves the instance's flag alone";
    EXPECT_EQ(instance.initialised, 1);
}

// The guard acts against a second copy only. The first component to wake takes the role of the
// instance even if it was added by hand, and it stays on its own object in the active scene.
TEST_F(SingletonTest, ACopyPlacedByHandWithNoInstanceBecomesTheInstance) {
    engine::GameObject& placed = EmptyScene().CreateObject("Placed");
    Probe& probe = placed.AddComponent<Probe>();
    EXPECT_TRUE(Probe::IsCreated());
    EXPECT_EQ(&Probe::Instance(), &probe);
    EXPECT_EQ(probe.initialised, 1);
    EXPECT_TRUE(Scenes().PersistentScene().RootObjects().empty()) << "no object made for it";
}

TEST_F(SingletonTest, MadeWhileActivationsAreBatchedItIsReadyBeforeItWakes) {
    EmptyScene();
    Probe* probe = nullptr;
    {
        // An open batch holds back Awake, so Instance() cannot rely on Awake to initialise the
        // component. When the batch closes, the delayed Awake has to recognise its own component
        // as the instance and must not initialise it again.
        engine::ActivationBatch batch;
        probe = &Probe::Instance();
        EXPECT_EQ(probe->initialised, 1) << "handed out ready";
        EXPECT_EQ(&Probe::Instance(), probe);
    }
    Frames(1);
    EXPECT_EQ(&Probe::Instance(), probe) << "its late wake-up does not take it for a copy";
    EXPECT_EQ(probe->initialised, 1);
}

}  // namespace
