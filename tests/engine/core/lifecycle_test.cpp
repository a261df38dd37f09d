/*
 * Checks when the life-cycle callbacks run and in what order: as components are added, switched,
 * and destroyed, as scenes are built and replaced, and as the application pauses. Recorder
 * components write tagged entries to one shared log, and tests read it through Take(), which also
 * empties it, so a comparison covers only what happened since the last call. Adding to or
 * activating an object in a running scene wakes it at once. Start, Update, pending destruction and
 * queued scene loads need Frames() to run.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Kept outside the components so that the entries written by OnDestroy can still be read after the
// recorder is gone.
std::vector<std::string> g_log;

// Records every life-cycle call as "<name>.<call>".
class Recorder : public Component {
public:
    // The tag tells the recorders apart in the shared log, which is what makes the order between
    // objects visible.
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    // Updates are counted and not logged, so the expected logs do not depend on how many frames a
    // test runs.
    int updates = 0;

protected:
    void Awake() override { g_log.push_back(tag_ + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag_ + ".OnEnable"); }
    void Start() override { g_log.push_back(tag_ + ".Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { g_log.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag_ + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_log.push_back(tag_ + (p ? ".Pause" : ".Resume")); }

private:
    std::string tag_;
};

// Finds its partner in Awake: only works if Awake runs after the whole build.
class PartnerSeeker : public Component {
public:
    Recorder* partner = nullptr;

protected:
    // Stays null if the Recorder is added after this component has woken, since nothing looks for
    // it a second time.
    void Awake() override { partner = gameObject().GetComponent<Recorder>(); }
};

class LifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
    // Returns the entries so far and clears the log. Calling it without using the result discards
    // what the set-up of a test has written.
    std::vector<std::string> Take() {
        auto out = g_log;
        g_log.clear();
        return out;
    }
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, AddingToActiveObjectAwakesAndEnablesAtOnceAndStartsBeforeFirstUpdate) {
    Scene& scene = EmptyScene();
    GameObject& o = scene.CreateObject("A");
    auto& r = o.AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a.Start"}));
    // The first frame runs Start and then already counts an Update, so three frames in all give
    // three updates.
    EXPECT_EQ(r.updates, 1);
    Frames(2);
    EXPECT_EQ(r.updates, 3);
    EXPECT_TRUE(Take().empty()) << "Start runs once";
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
    Scene& scene = EmptyScene();
    GameObject& o = scene.CreateObject("A", false);
    auto& r = o.AddComponent<Recorder>("a");
    Frames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(r.updates, 0);
    o.SetActive(true);
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));
    o.SetActive(false);
    o.SetActive(true);
    // Switching off and on again brings OnDisable and OnEnable but no second Awake, as waking
    // happens once in a component's life.
    EXPECT_EQ(Take(), (Log{"a.OnDisable", "a.OnEnable"})) << "Awake only once";
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndChildSelfFlagIsKept) {
    Scene& scene = EmptyScene();
    GameObject& parent = scene.CreateObject("P");
    parent.AddComponent<Recorder>("p");
    GameObject& child = parent.AddChild("C");
    child.AddComponent<Recorder>("c");
    // Inactive from the start, so its recorder has never woken and must not show up in either log
    // below.
    GameObject& hidden = parent.AddChild("H", false);
    hidden.AddComponent<Recorder>("h");
    Take();
    parent.SetActive(false);
    // The parent is told before its child. The child is disabled through the hierarchy only: its
    // own flag stays true, which is why it comes back together with the parent.
    EXPECT_EQ(Take(), (Log{"p.OnDisable", "c.OnDisable"}));
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Log{"p.OnEnable", "c.OnEnable"})) << "an inactive child stays asleep";
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndReenablesWithoutSecondStart) {
    Scene& scene = EmptyScene();
    auto& r = scene.CreateObject("A").AddComponent<Recorder>("a");
    Frames(1);
    r.SetEnabled(false);
    Frames(3);
    // The one update dates from the frame before the component was disabled; the three frames
    // since then added none.
    EXPECT_EQ(r.updates, 1);
    r.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(r.updates, 2);
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndHandlesReadNullAfter) {
    Scene& scene = EmptyScene();
    GameObject& o = scene.CreateObject("A");
    auto& r = o.AddComponent<Recorder>("a");
    GameObject& child = o.AddChild("Child");
    Ref<GameObject> handle(o);
    Ref<Recorder> compHandle(r);
    // The child is never destroyed by name. Its handle reads null later because destroying an
    // object takes its children along.
    Ref<GameObject> childHandle(child);
    Take();
    Destroy(&o);
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    EXPECT_TRUE(o.IsDestroyPending());
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(compHandle);
    EXPECT_FALSE(childHandle);
    // Both callbacks come out of the frame that carries out the destruction, with OnDisable first
    // because the component was still enabled.
    EXPECT_EQ(Take(), (Log{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(scene.RootObjects().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    Scene& scene = EmptyScene();
    GameObject& o = scene.CreateObject("A");
    auto& r = o.AddComponent<Recorder>("a");
    Ref<Recorder> handle(r);
    Destroy(&r);
    // Lookups skip the component as soon as Destroy is called, although it exists until the frame
    // ends.
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr) << "a pending component is not found any more";
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_NE(o.GetComponent<RectTransform>(), nullptr);
}

// OnDestroy is the counterpart of Awake: a component that never woke is removed without OnDisable
// or OnDestroy.
TEST_F(LifecycleTest, NeverActivatedObjectGetsNoDestroyCallback) {
    Scene& scene = EmptyScene();
    GameObject& o = scene.CreateObject("A", false);
    o.AddComponent<Recorder>("a");
    Destroy(&o);
    Frames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, SceneBuildDefersAwakeUntilEverythingExists) {
    PartnerSeeker* seeker = nullptr;
    // The builder runs before LoadScene returns, so the pointer it stores through the reference
    // capture can be read right below.
    LoadScene("S", [&](Scene& s) {
        GameObject& o = s.CreateObject("A");
        seeker = &o.AddComponent<PartnerSeeker>();  // added before its partner
        o.AddComponent<Recorder>("a");
        EXPECT_TRUE(g_log.empty()) << "nothing wakes while the scene is being built";
    });
    ASSERT_NE(seeker, nullptr);
    // The seeker was added first, so it finds its partner only because Awake waited until the
    // builder had finished.
    EXPECT_NE(seeker->partner, nullptr);
}

TEST_F(LifecycleTest, LoadingASceneTearsDownTheOldOneKeepsPersistentAndNotifies) {
    Scenes().Register("First", [](Scene& s) {
        s.CreateObject("Old").AddComponent<Recorder>("old");
        s.CreateObject("Keeper").AddComponent<Recorder>("keep");
    });
    Scenes().Register("Second", [](Scene& s) { s.CreateObject("New").AddComponent<Recorder>("new"); });
    std::vector<std::pair<std::string, std::string>> changes;
    // The listener writes to changes by reference. Being declared after it, the subscription is
    // also destroyed before it.
    Subscription sub(Scenes().activeSceneChanged,
                     [&](const std::string& from, const std::string& to) { changes.emplace_back(from, to); });
    Scenes().LoadSceneNow("First");
    GameObject* keeper = GameObject::Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    // Takes the keeper out of the scene that is about to be torn down, which is why no "keep"
    // entry appears in the log after the change.
    Scenes().DontDestroyOnLoad(*keeper);
    Frames(1);
    Take();

    // LoadScene only queues the change, in contrast to LoadSceneNow, which made the switch at once
    // above.
    ASSERT_TRUE(Scenes().LoadScene("Second"));
    EXPECT_EQ(Scenes().ActiveSceneName(), "First") << "loads wait for the end of the frame";
    Frames(1);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Second");
    // The old scene is torn down completely before anything in the new one wakes, so the two never
    // overlap.
    EXPECT_EQ(Take(), (Log{"old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable"}));
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    // The subscription was made before the first load, so entering "First" is the first entry and
    // the change to "Second" is the other.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], (std::pair<std::string, std::string>{"First", "Second"}));
}

// The refusal is known at once from the return value, and the frame afterwards shows that nothing
// was queued.
TEST_F(LifecycleTest, UnknownSceneIsRefusedAndTheCurrentOneStays) {
    EmptyScene();
    EXPECT_FALSE(Scenes().LoadScene("Nowhere"));
    Frames(1);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Empty");
}

TEST_F(LifecycleTest, PauseReachesEveryAwakeComponent) {
    Scene& scene = EmptyScene();
    scene.CreateObject("A").AddComponent<Recorder>("a");
    GameObject& off = scene.CreateObject("B");
    off.AddComponent<Recorder>("b");
    // B has already woken at this point, so it counts as awake and still hears about the pause
    // while it is inactive.
    off.SetActive(false);
    Take();
    App().SetPaused(true);
    App().SetPaused(false);
    EXPECT_EQ(Take(), (Log{"a.Pause", "b.Pause", "a.Resume", "b.Resume"}));
}

}  // namespace
