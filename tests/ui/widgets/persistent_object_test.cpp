// Persistent scene objects that are not duplicated by reloads, and the
// tween capacity a scene asks for.
#include <vector>

#include "engine/tween/Tweens.h"
#include "support/LogCapture.h"
#include "support/WidgetFixture.h"
#include "ui/animations/TweenInitializer.h"
#include "ui/widgets/DontDestroyAvoidDuplicates.h"

namespace {

using engine::GameObject;

// LoadLevel() registers and loads a scene of guarded objects. The tests then count roots by name
// and in the persistent scene to see which copies stayed.
class PersistentObject : public widgets_test::WidgetTest {
protected:
    struct Placed {
        const char* name;
        engine::Vec3 position;
    };
    // A scene "Level" with these objects, each carrying the guard; loaded now.
    void LoadLevel(std::vector<Placed> objects) {
        // The list is captured by value because the builder runs again at later loads of "Level",
        // after LoadLevel() has returned.
        Scenes().Register("Level", [objects](engine::Scene& scene) {
            for (const Placed& p : objects) {
                GameObject& o = scene.CreateObject(p.name);
                o.transform().SetPosition(p.position);
                o.AddComponent<DontDestroyAvoidDuplicates>();
            }
        });
        Scenes().LoadSceneNow("Level");
        // The guards act in this frame, so duplicates are gone when LoadLevel() returns.
        Frames(1);
    }
    // Counts roots only, persistent ones included: the guarded "Music" is still found after it has
    // moved to the persistent scene.
    int CountNamed(const char* name) const {
        int n = 0;
        Scenes().ForEachRoot([&](const GameObject& root) { n += root.Name() == name ? 1 : 0; });
        return n;
    }
    static int PersistentCount() { return static_cast<int>(engine::SceneManager::Instance().PersistentScene().RootObjects().size()); }
};

TEST_F(PersistentObject, KnowsItselfByNameAndPosition) {
    LoadLevel({{"Music", {1.5f, -2, 0}}});
    GameObject* music = GameObject::Find("Music");
    ASSERT_NE(music, nullptr);
    // The identity is the name followed by the position with two decimals.
    EXPECT_EQ(music->GetComponent<DontDestroyAvoidDuplicates>()->ObjectID(), "Music(1.50, -2.00, 0.00)");
    EXPECT_EQ(&music->GetScene(), &Scenes().PersistentScene());
}

TEST_F(PersistentObject, ASecondCopyWithTheSameNameAndPositionDestroysItself) {
    LoadLevel({{"Music", {0, 1, 0}}});
    // The reference tells whether the object it points to still lives, so the loop can show that
    // the older copy stays and the new one goes. The count alone would not tell them apart.
    engine::Ref<GameObject> first = GameObject::Find("Music");
    for (int reload = 0; reload < 3; ++reload) {
        Scenes().LoadSceneNow("Level");
        Frames(1);
        EXPECT_EQ(CountNamed("Music"), 1);
        EXPECT_TRUE(first.Alive());
        EXPECT_EQ(PersistentCount(), 1);
    }
}

TEST_F(PersistentObject, ADifferentNameOrPositionIsAnotherObject) {
    LoadLevel({{"Music", {0, 1, 0}}});
    Scenes().Register("Other", [](engine::Scene& scene) {
        // Each new object shares one half of the identity with the "Music" at height 1: the first
        // has its name, the second its height. Neither is a duplicate, so the persistent count
        // goes from 1 to 3.
        for (auto [name, y] : {std::pair{"Music", 2.0f}, std::pair{"Sounds", 1.0f}}) {
            GameObject& o = scene.CreateObject(name);
            o.transform().SetPosition({0, y, 0});
            o.AddComponent<DontDestroyAvoidDuplicates>();
        }
    });
    Scenes().LoadSceneNow("Other");
    Frames(1);
    EXPECT_EQ(CountNamed("Music"), 2);
    EXPECT_EQ(CountNamed("Sounds"), 1);
    EXPECT_EQ(PersistentCount(), 3);
}

TEST_F(PersistentObject, OfTwoCopiesStartingTogetherOneStays) {
    // Both copies arrive in the same load, so neither was there first, and still exactly one may
    // remain.
    LoadLevel({{"Music", {0, 0, 0}}, {"Music", {0, 0, 0}}});
    EXPECT_EQ(CountNamed("Music"), 1);
    EXPECT_EQ(PersistentCount(), 1);
}

TEST_F(PersistentObject, TweenInitializerMakesRoomForABusyScene) {
    // A small capacity is set first, so the room found below must come from the initializer.
    engine::Tweens::SetCapacity(5, 5);
    Child("Tweens").AddComponent<TweenInitializer>();
    Frames(1);
    testsupport::LogCapture log(engine::LogLevel::Info);
    const auto noop = [](float) {};
    // No frame runs during the loop, so none of the one-second tweens can finish and free its
    // place. The capacity is filled exactly, and the one after it brings the message.
    for (int i = 0; i < TweenInitializer::kTweenCapacity; ++i) engine::Tweens::Float(0, 1, 1, noop);
    EXPECT_FALSE(log.Has("capacity", engine::LogLevel::Info));
    engine::Tweens::Float(0, 1, 1, noop);
    EXPECT_TRUE(log.Has("capacity of 800", engine::LogLevel::Info));
}

}  // namespace
