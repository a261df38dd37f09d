// The looping scale pulse and the tutorial finger tap.
#include <vector>

#include "engine/tween/Tweens.h"
#include "support/WidgetFixture.h"
#include "ui/animations/FingerTapAnimation.h"
#include "ui/animations/PulseAnimation.h"

namespace {

using engine::Vec3;
using widgets_test::ExpectNear;
constexpr Vec3 kBig{1.2f, 1.2f, 1.2f};

class Pulse : public widgets_test::WidgetTest {
protected:
    // The component is returned before any frame has run, which lets a test change its settings
    // first.
    PulseAnimation& Make() { return Child("Letter").AddComponent<PulseAnimation>(); }
};

// The duration is that of one leg, not of the round trip: 1 s up to 1.2 and another second back to
// 1.
TEST_F(Pulse, LoopsToTheScaleAndBackForever) {
    PulseAnimation& pulse = Make();
    pulse.StartInifiniteLoop(kBig, 1);
    // Seconds (whole frames) and the scale reached: up, down, up, down...
    const std::vector<std::pair<int, float>> expected{{60, 1.2f}, {120, 1.0f}, {180, 1.2f}, {240, 1.0f}};
    int frame = 0;
    for (const auto& [at, scale] : expected) {
        // The table holds frames counted from the start, so each round advances by the difference
        // to the last one.
        Frames(at - frame);
        frame = at;
        ExpectNear(pulse.transform().localScale(), {scale, scale, scale});
    }
    EXPECT_TRUE(pulse.IsPulsing());
}

TEST_F(Pulse, AutostartUsesTheSettings) {
    PulseAnimation& pulse = Make();
    // Set after the component was added and still honoured, so the settings are read later than
    // AddComponent, by the time the frames run.
    pulse.autostart = true;
    pulse._increasingSize = {1.5f, 1.5f, 1};
    pulse._duration = 0.5f;
    Frames(30);
    ExpectNear(pulse.transform().localScale(), {1.5f, 1.5f, 1});
    Frames(30);
    ExpectNear(pulse.transform().localScale(), Vec3::One());
}

TEST_F(Pulse, WithoutAutostartNothingMoves) {
    PulseAnimation& pulse = Make();
    Frames(30);
    EXPECT_EQ(pulse.transform().localScale(), Vec3::One());
    EXPECT_FALSE(pulse.IsPulsing());
}

TEST_F(Pulse, StopAndAutodestroyRestoresTheScale) {
    // Runs once with the component kept and once with it removed. Both must restore the scale and
    // leave no tween behind.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        PulseAnimation& pulse = Make();
        engine::Ref<PulseAnimation> ref = &pulse;
        // Taken now because `pulse` may not be touched after its removal. The letter itself stays;
        // just the component goes.
        engine::GameObject& letter = pulse.gameObject();
        pulse.StartInifiniteLoop(kBig, 1);
        // A third of the way up, so the scale differs from 1 and the restore below has something
        // to undo.
        Frames(20);
        pulse.StopAndAutodestroy(destroy);
        EXPECT_EQ(letter.transform().localScale(), Vec3::One());
        // The scale was already right without a frame. These frames show that no leftover tween
        // moves it again, and give the removal time to happen.
        Frames(20);
        EXPECT_EQ(letter.transform().localScale(), Vec3::One());
        EXPECT_EQ(ref.Alive(), !destroy);
        EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    }
}

TEST_F(Pulse, DisablingStopsWhereItIs) {
    PulseAnimation& pulse = Make();
    pulse.StartInifiniteLoop(kBig, 1);
    Frames(30);
    // Unlike StopAndAutodestroy, switching the object off leaves the scale where the pulse had
    // brought it, here halfway up. Switching it on again does not resume the loop, as autostart is
    // not set.
    const Vec3 reached = pulse.transform().localScale();
    pulse.gameObject().SetActive(false);
    pulse.gameObject().SetActive(true);
    Frames(30);
    EXPECT_EQ(pulse.transform().localScale(), reached);
    EXPECT_FALSE(pulse.IsPulsing());
}

TEST_F(Pulse, StartingAgainReplacesTheLoop) {
    PulseAnimation& pulse = Make();
    pulse.StartInifiniteLoop(kBig, 1);
    Frames(10);
    // The second start comes in the middle of the first loop's rise. 30 frames are one leg of 0.5
    // s, so the scale must be at the new peak.
    pulse.StartInifiniteLoop({2, 2, 2}, 0.5f);
    Frames(30);
    ExpectNear(pulse.transform().localScale(), {2, 2, 2});
    // A count of one shows that the first tween was killed. Two loops would both write the same
    // scale, and the result would depend on their order.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
}

// The flag decides more than the removal. With it the callback runs once, the scale returns to 1
// and the component goes; without it no callback comes and the letter stays at the enlarged scale.
TEST_F(Pulse, ASingleLoopCallsBackAndGoesOnlyWhenAskedTo) {
    for (const bool destroyOnComplete : {false, true}) {
        SCOPED_TRACE(destroyOnComplete);
        PulseAnimation& pulse = Make();
        engine::Ref<PulseAnimation> ref = &pulse;
        engine::GameObject& letter = pulse.gameObject();
        int calls = 0;
        pulse.SingleLoopAnimation(kBig, 0.5f, destroyOnComplete, [&] {
            ++calls;
            EXPECT_TRUE(ref.Alive());  // the callback comes before the removal
        });
        // One frame short of the 0.5 s. The two frames after it pass the end and leave one to
        // spare.
        Frames(29);
        EXPECT_EQ(calls, 0);
        Frames(2);
        EXPECT_EQ(calls, destroyOnComplete ? 1 : 0);
        EXPECT_EQ(ref.Alive(), !destroyOnComplete);
        ExpectNear(letter.transform().localScale(), destroyOnComplete ? Vec3::One() : kBig);
        // Another full second, to show that a single loop does not repeat its callback.
        Frames(60);
        EXPECT_EQ(calls, destroyOnComplete ? 1 : 0);
    }
}

// --- finger tap ---

class FingerTap : public widgets_test::WidgetTest {
protected:
    // The finger starts at scale 1.1 on purpose: a released tap ends at 1, so the tests can tell
    // the finger's original scale from the released one.
    FingerTapAnimation& Make(float yOffset) {
        engine::GameObject& finger = Child("Finger", {96, 192});  // world (0.5, 1)
        finger.transform().SetLocalScale({1.1f, 1.1f, 1});
        auto& tap = finger.AddComponent<FingerTapAnimation>();
        tap.stepDuration = 0.5f;
        tap.delay = 0.25f;
        tap.scale = 0.8f;
        tap.yOffset = yOffset;
        return tap;
    }
};

TEST_F(FingerTap, TapsOverAndOverAfterItsDelay) {
    FingerTapAnimation& tap = Make(0.5f);
    engine::RectTransform& rt = tap.transform();
    tap.StartAnimation();
    // Frame and the expected scale and height: delay, pressed, released, pressed again.
    struct Step {
        int frame;
        float scale;
        float y;
    };
    // The 0.25 s delay is 15 frames and each 0.5 s step is 30, hence 15, 45, 75 and so on. A press
    // shrinks the finger to 0.8 and lifts it from 1 to 1.5; a release brings it to 1, not to the
    // original 1.1.
    const std::vector<Step> steps{{15, 1.1f, 1}, {45, 0.8f, 1.5f}, {75, 1, 1}, {105, 0.8f, 1.5f}, {135, 1, 1}};
    int frame = 0;
    for (const Step& s : steps) {
        Frames(s.frame - frame);
        frame = s.frame;
        SCOPED_TRACE(s.frame);
        EXPECT_NEAR(rt.localScale().x, s.scale, 1e-3f);
        EXPECT_NEAR(rt.position().y, s.y, 1e-3f);
        EXPECT_NEAR(rt.position().x, 0.5f, 1e-4f);
    }
    EXPECT_TRUE(tap.IsPlaying());
}

TEST_F(FingerTap, WithoutOffsetItDoesNotMove) {
    FingerTapAnimation& tap = Make(0);
    tap.StartAnimation();
    // 80 frames reach past the delay, a press and a release (75 frames) into the second press,
    // with a check every 10 frames.
    for (int i = 0; i < 8; ++i) {
        Frames(10);
        ExpectNear(tap.transform().position(), {0.5f, 1, 0}, 1e-5f);
    }
}

TEST_F(FingerTap, StopPutsTheFingerBack) {
    FingerTapAnimation& tap = Make(0.5f);
    tap.StartAnimation();
    // 25 frames into the first press, so both scale and height have left their starting values.
    Frames(40);
    tap.StopAnimation();
    // Stopping brings back the scale from before the start, at once and without a frame.
    EXPECT_EQ(tap.transform().localScale(), (Vec3{1.1f, 1.1f, 1}));
    ExpectNear(tap.transform().position(), {0.5f, 1, 0}, 1e-5f);
    Frames(30);
    EXPECT_EQ(tap.transform().localScale(), (Vec3{1.1f, 1.1f, 1}));
    EXPECT_FALSE(tap.IsPlaying());
}

// Nothing has been started, so there is no earlier pose to return to. Writing back an unset one
// would make the finger jump or vanish.
TEST_F(FingerTap, StopBeforeAnyStartLeavesTheFingerAlone) {
    FingerTapAnimation& tap = Make(0.5f);
    tap.StopAnimation();
    ExpectNear(tap.transform().position(), {0.5f, 1, 0}, 1e-5f);
    EXPECT_EQ(tap.transform().localScale(), (Vec3{1.1f, 1.1f, 1}));
}

TEST_F(FingerTap, HideStopsAndDeactivates) {
    FingerTapAnimation& tap = Make(0.5f);
    tap.StartAnimation();
    Frames(30);
    tap.Hide();
    EXPECT_FALSE(tap.gameObject().activeSelf());
    EXPECT_FALSE(tap.IsPlaying());
}

TEST_F(FingerTap, AutoPlayFollowsTheObjectsActivity) {
    engine::GameObject& finger = Child("Finger", {}, {100, 100});
    finger.SetActive(false);
    auto& tap = finger.AddComponent<FingerTapAnimation>();
    // Set while the object is inactive, so it starts nothing yet. Activity then switches the
    // animation on and off within the SetActive call, with no frame in between.
    tap.autoPlay = true;
    EXPECT_FALSE(tap.IsPlaying());
    finger.SetActive(true);
    EXPECT_TRUE(tap.IsPlaying());
    finger.SetActive(false);
    EXPECT_FALSE(tap.IsPlaying());
    // Destroyed after the second deactivation; the count then shows that switching on and off left
    // no tween running.
    engine::Destroy(&finger);
    Frames(1);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

}  // namespace
