// Tweens on scene objects: shortcuts, and a target destroyed under a tween.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TransformTweens.h"

namespace engine::testing {
namespace {

// Adds a small scene with two sibling objects, so that a test can destroy one and watch the other
// carry on.
class TargetTest : public TweenTest {
protected:
    void SetUp() override {
        // The base set-up resets the application, so it has to come before the scene is registered
        // and loaded.
        TweenTest::SetUp();
        SceneManager::Instance().Register("TweenScene", [](Scene& scene) {
            GameObject& root = scene.CreateObject("Root");
            root.AddChild("Star");
            root.AddChild("Other");
        });
        ASSERT_TRUE(SceneManager::Instance().LoadSceneNow("TweenScene"));
        star = SceneManager::Instance().ActiveScene()->FindByPath("Root/Star");
        other = SceneManager::Instance().ActiveScene()->FindByPath("Root/Other");
        // A failed assert in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them.
        ASSERT_TRUE(star && other);
    }
    // The scene owns both objects. The pointers are plain, and star must not be used once a test
    // has destroyed it.
    GameObject* star = nullptr;
    GameObject* other = nullptr;
};

TEST_F(TargetTest, ShortcutsDriveTheTransform) {
    RectTransform& rt = star->transform();
    // Three tweens run on one transform at the same time; each drives a different property, so
    // they do not disturb each other.
    Tweens::Scale(rt, 2.0f, 0.5f);
    Tweens::Rotate(rt, 720, 0.5f);
    Tweens::AnchorPos(rt, {100, -50}, 0.5f);
    Tweens::Move(other->transform(), {1, 2, 0}, 0.5f);
    Frames(30);
    EXPECT_EQ(rt.localScale(), (Vec3{2, 2, 2}));
    // The angle is not wrapped: two full turns end at 720 and not at 0.
    EXPECT_EQ(rt.localRotation(), 720.0f);
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{100, -50}));
    const Vec3 p = other->transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
}

TEST_F(TargetTest, LocalMoveAlongOneAxisKeepsTheOther) {
    RectTransform& rt = star->transform();
    rt.SetLocalPosition({5, 7, 0});
    // Relative means the 1 is added to the start, so y goes from 7 to 8 and not to 1.
    Tweens::LocalMoveY(rt, 1, 0.5f).SetRelative();
    Frames(30);
    EXPECT_NEAR(rt.localPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(rt.localPosition().y, 8.0f, 1e-4f);
}

TEST_F(TargetTest, ADestroyedTargetKillsItsTweensSilently) {
    int callbacks = 0;
    Tween t = Tweens::Scale(star->transform(), 3.0f, 1.0f).OnUpdate([&] { ++callbacks; });
    t.OnKill([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
    Tween survivor = Tweens::Scale(other->transform(), 3.0f, 1.0f);
    Frames(10);
    const int before = callbacks;
    // Destroy takes effect at the end of the next frame, so the tween is stepped once more before
    // its target is gone. That accounts for the single extra callback; neither the kill nor the
    // completion is reported.
    Destroy(star);
    Frames(1);  // destroyed at the end of this frame
    // The survivor needs 60 frames and gets 71 in all, so it must have finished by the last check.
    Frames(60);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(callbacks, before + 1) << "the update of the frame it was destroyed in, nothing after";
    EXPECT_EQ(other->transform().localScale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TargetTest, ADestroyedTargetInsideASequenceIsSkipped) {
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(star->transform(), 0.0f, 0.5f)).Join(Tweens::Scale(other->transform(), 0.0f, 0.5f));
    Frames(5);
    // The object is gone at once, in the middle of the sequence. Its tween is passed over, while
    // the joined one finishes and the sequence completes on time.
    DestroyImmediate(star);
    Frames(30);
    EXPECT_EQ(other->transform().localScale(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TargetTest, ASequenceLinkedToAnObjectDiesWithIt) {
    // The sequence is tied to star although its tween moves other, so the link alone has to end
    // it. It dies halfway, which leaves the scale short of 2.
    Sequence s = Tweens::NewSequence(star);
    s.Append(Tweens::Scale(other->transform(), 2.0f, 1.0f));
    Frames(30);
    Destroy(star);
    Frames(60);
    EXPECT_FALSE(s.IsActive());
    EXPECT_LT(other->transform().localScale().x, 2.0f);
}

TEST_F(TargetTest, KillTweensOfAnObjectIncludesItsTransform) {
    Tweens::Scale(star->transform(), 2.0f, 1.0f);
    Tweens::Rotate(star->transform(), 90, 1.0f);
    Tweens::Scale(other->transform(), 2.0f, 1.0f);
    // The tweens were made on the transform but are found through its object. Both are completed
    // before they go, hence the full 90 degrees below.
    EXPECT_EQ(Tweens::KillTweensOf(star, true), 2);
    EXPECT_EQ(star->transform().localRotation(), 90.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TargetTest, ShakeAndPunchEndWhereTheyBegan) {
    RectTransform& rt = star->transform();
    rt.SetAnchoredPosition({10, 20});
    float maxOffset = 0;
    Tweens::ShakeAnchorPos(rt, 0.5f, {20, 1}, {.vibrato = 8, .randomness = 0, .snapping = true})
        .OnUpdate([&] { maxOffset = std::max(maxOffset, std::abs(rt.anchoredPosition().x - 10)); });
    Tweens::PunchScale(rt, {0.5f, 0.5f, 0}, 0.5f);
    Frames(15);
    EXPECT_EQ(rt.anchoredPosition().x, std::round(rt.anchoredPosition().x)) << "snapped";
    Frames(15);
    // The last frame must put back the exact starting values, since any remainder would add up
    // over repeated shakes.
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{10, 20}));
    EXPECT_EQ(rt.localScale(), (Vec3{1, 1, 1}));
    EXPECT_GT(maxOffset, 10.0f);
    EXPECT_LE(maxOffset, 20.0f);
}

TEST_F(TargetTest, PopupSlideClosesByRewinding) {
    // Slide in from the right with a mild overshoot, close halfway through.
    RectTransform& rt = star->transform();
    // The resting place is read before the object is shifted; the tween then starts from the
    // shifted position, 12 to the right.
    const Vec3 target = rt.position();
    rt.SetPosition({target.x + 12, target.y, 0});
    bool closed = false;
    Tween open = Tweens::Move(rt, target, 0.7f).SetEase(Ease::OutBack, 0.5f).SetAutoKill(false);
    // The full slide takes 42 frames. Closing after 20 needs 20 frames back, so closed is still
    // false after 19 and true after one more.
    Frames(20);
    open.PlayBackwards();
    open.OnRewind([&] { closed = true; });
    Frames(19);
    EXPECT_FALSE(closed);
    Frames(1);
    EXPECT_TRUE(closed);
    EXPECT_NEAR(rt.position().x, target.x + 12, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
