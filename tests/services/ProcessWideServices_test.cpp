// Every process-wide service is made the same way: on first use, on a
// persistent object with its fixed name, kept across scene loads, guarded
// against a second copy, and made afresh after it is destroyed.
#include <gtest/gtest.h>

#include <string>

#include "AnalyticsFixture.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "locale/LocalisationManager.h"
#include "locale/PopupLocalisationManager.h"
#include "services/AnalyticsManager.h"
#include "support/LogCapture.h"
#include "ui/popups/PopupManager.h"

namespace analytics_test {
namespace {

// One row per service. Function pointers that deal in Component hide the concrete class, so one
// set of tests serves them all.
struct ServiceCase {
    const char* service;     // the class, as log lines name it
    const char* objectName;  // the object that carries it (the automation dump shows it)
    engine::Component& (*instance)();
    bool (*isCreated)();
    void (*addByHand)(engine::GameObject& object);
    bool (*carries)(const engine::GameObject& object);
};

template <class T>
ServiceCase Case(const char* service, const char* objectName) {
    // The lambdas capture nothing and therefore convert to plain function pointers. The first one
    // must state its return type: deduced, it would be T by value instead of a reference to the
    // instance.
    return {service, objectName, []() -> engine::Component& { return T::Instance(); }, &T::IsCreated,
            [](engine::GameObject& object) { object.AddComponent<T>(); },
            [](const engine::GameObject& object) { return object.GetComponent<T>() != nullptr; }};
}

// PopupLocalisationManager sits on an object named LocalisationManager, so the class and object
// names are separate columns, and the test names are taken from the class, which is unique.
const ServiceCase kServices[] = {
    Case<LocalisationManager>("LocalisationManager", "LocalisationManager"),
    Case<PopupLocalisationManager>("PopupLocalisationManager", "LocalisationManager"),
    Case<SoundManager>("SoundManager", "SoundManager"),
    Case<AnalyticsManager>("AnalyticsManager", "AnalyticsManager"),
    Case<PopupManager>("PopupManager", "PopupManager"),
};

// The analytics setup keeps the analytics manager's start-up local.
class ProcessWideServices : public AnalyticsTest, public ::testing::WithParamInterface<ServiceCase> {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // Muted, so that a run makes no sound, and opened before a test body can create
        // SoundManager.
        engine::AudioDevice::Instance().Open({.mute = true});
        // Puts an active scene in place, which the second-copy test dereferences to create its
        // stray object.
        EmptyScene();
    }
    void TearDown() override {
        AnalyticsTest::TearDown();
        engine::AudioDevice::Instance().Close();
        engine::AudioDevice::Instance().StopAll();
        // Comes last, after StopAll, so that nothing is still playing a clip when it is released.
        engine::AudioClip::ReleaseAll();
    }
};

TEST_P(ProcessWideServices, MadeOnFirstUseOnItsNamedPersistentObject) {
    const ServiceCase& c = GetParam();
    // Fails if an earlier test left the service behind, so the tests depend on a clean tear-down.
    EXPECT_FALSE(c.isCreated());
    engine::Component& first = c.instance();
    EXPECT_TRUE(c.isCreated());
    EXPECT_EQ(&c.instance(), &first);
    EXPECT_EQ(first.gameObject().Name(), c.objectName);
    EXPECT_EQ(&first.gameObject().GetScene(), &Scenes().PersistentScene());
    EXPECT_EQ(first.transform().position(), (engine::Vec3{0, 0, 0}));

    LoadScene("Next", [](engine::Scene&) {});
    Frames(1);
    EXPECT_EQ(&c.instance(), &first) << "kept across scene loads";
}

TEST_P(ProcessWideServices, ASecondCopyRemovesItselfAndTheInstanceStays) {
    const ServiceCase& c = GetParam();
    // The real instance has to exist first; the copy added by hand is then the second one and the
    // one to go.
    engine::Component& first = c.instance();
    testsupport::LogCapture log;
    engine::GameObject& stray = Scenes().ActiveScene()->CreateObject("Stray");
    c.addByHand(stray);
    Frames(1);
    EXPECT_TRUE(log.Contains(std::string(c.service) + ": a second instance was removed"));
    // The stray object is still used here, so the copy may remove itself but not the object it
    // sits on.
    EXPECT_FALSE(c.carries(stray));
    EXPECT_EQ(&c.instance(), &first);
    EXPECT_TRUE(c.isCreated());
}

TEST_P(ProcessWideServices, DestroyedItIsMadeAfreshOnTheNextUse) {
    const ServiceCase& c = GetParam();
    // Makes the service just to destroy it, since nothing exists at the start of a test.
    engine::Destroy(&c.instance().gameObject());
    Frames(1);
    EXPECT_FALSE(c.isCreated());
    // Zero here and one below also show that making this service leaves no other object behind in
    // the persistent scene.
    EXPECT_EQ(Scenes().PersistentScene().RootObjects().size(), 0u);
    EXPECT_EQ(c.instance().gameObject().Name(), c.objectName);
    EXPECT_EQ(Scenes().PersistentScene().RootObjects().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Each, ProcessWideServices, ::testing::ValuesIn(kServices),
                         [](const auto& info) { return std::string(info.param.service); });

}  // namespace
}  // namespace analytics_test
