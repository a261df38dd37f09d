// When a tween's value changes: first frame, last frame, delays, loops.
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/time/Time.h"

namespace engine::testing {
namespace {

// Steps the application in fixed frames and checks on which frame a tween's value, callbacks and
// handle change. A tween only reads or moves its variable as frames run, apart from calls such as
// From, Float and Restart, which write a value at once. ValueTo animates the fixture's value
// evenly, while tweens built with Tweens::To take the default ease, OutQuad, unless they name one.
// Durations turn into frame counts at 60 per second, so 0.5 s is 30 frames. Loops that try several
// cases reset the application and the value before each tween, so that no case starts from the
// state of the last.
constexpr float kStep = Application::kFixedStep;

TEST_F(TweenTest, MovesOnItsFirstFrameAndLandsExactlyOnItsLast) {
    struct Case {
        float duration;
        int frames;  // frames of 1/60 s that cover it
    };
    // Neither 1/60 nor 0.7 and 0.8 has an exact float form, so added steps can fall a hair short
    // of the duration. These cases demand the end on frame 42 and 48 all the same, not one frame
    // later.
    for (const Case c : {Case{0.5f, 30}, Case{1.0f, 60}, Case{0.25f, 15}, Case{0.7f, 42}, Case{0.8f, 48}}) {
        SCOPED_TRACE(c.duration);
        Application::Instance().ResetForTests();
        value = 0;
        int completions = 0;
        Tween t = ValueTo(10, c.duration).OnComplete([&] { ++completions; });
        EXPECT_EQ(value, 0.0f) << "nothing moves before the first frame";
        Frames(1);
        // The first frame already counts as elapsed time: over 0.5 s the value goes from 0 to 10 /
        // 30 = 0.333.
        EXPECT_NEAR(value, 10 * kStep / c.duration, 1e-4f);
        // One frame has run, so this stops one short of the end: 1 + 28 = 29 of 30 frames, where
        // the value is about 9.67.
        Frames(c.frames - 2);
        EXPECT_LT(value, 10.0f);
        EXPECT_EQ(completions, 0);
        Frames(1);
        EXPECT_EQ(value, 10.0f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.IsActive()) << "auto-killed at its end";
        // Running on past the end shows that completion is reported once and not again on later
        // frames.
        Frames(3);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, DelayHoldsTheStartUntilItHasPassed) {
    std::vector<std::pair<const char*, std::int64_t>> log;
    Tween t = ValueTo(1, 0.5f).SetDelay(0.5f);
    t.OnStart([&] { log.emplace_back("start", Time::frameCount()); });
    t.OnComplete([&] { log.emplace_back("complete", Time::frameCount()); });
    value = 3;  // read as the start value only when the delay is over
    // 29 frames are 0.483 s, still inside the delay, so neither the value nor OnStart may show a
    // sign of the tween.
    Frames(29);
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(log.empty());
    Frames(1);  // delay over on frame 30, the tween starts at its start value
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].second, 30);
    // The 0.5 s of the tween count from the end of the delay, so it completes on frame 30 + 30 =
    // 60, having run from 3 down to 1.
    Frames(30);
    EXPECT_EQ(value, 1.0f);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], std::make_pair("complete", std::int64_t{60}));
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.0f) << "dead handle";
}

TEST_F(TweenTest, YoyoEndsOnTheEndAfterOddLoopsAndTheStartAfterEven) {
    struct Case {
        int loops;
        float expected;
    };
    for (const Case c : {Case{1, 1.0f}, Case{2, 0.0f}, Case{3, 1.0f}}) {
        SCOPED_TRACE(c.loops);
        Application::Instance().ResetForTests();
        value = 0;
        int steps = 0, completes = 0;
        ValueTo(1, 0.25f).SetLoops(c.loops, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        Frames(15);
        EXPECT_EQ(value, 1.0f) << "first turning point";
        // Each pass takes 15 frames and the first is done. One loop adds no frames here; three
        // loops add 30 and end at 1 again after 0 to 1, 1 to 0 and 0 to 1.
        Frames(15 * (c.loops - 1));
        EXPECT_EQ(value, c.expected);
        // OnStepComplete counts passes, the last one included, while OnComplete fires once for the
        // whole run.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, YoyoComesBackThroughTheSameValues) {
    ValueTo(1, 0.5f).SetLoops(2, LoopType::Yoyo);
    Frames(12);
    const float going = value;
    // Frame 48 is 18 frames into the second pass: 1 - 18/30 = 0.4, the same as 12/30 on the way
    // out.
    Frames(36);  // 12 frames before the end of the second pass
    EXPECT_NEAR(value, going, 1e-4f);
}

TEST_F(TweenTest, RestartLoopsJumpBackToTheStart) {
    int steps = 0;
    Tween t = ValueTo(1, 0.5f).SetLoops(3, LoopType::Restart).OnStepComplete([&] { ++steps; });
    Frames(30);
    EXPECT_EQ(value, 1.0f) << "the end of a loop shows its end value";
    EXPECT_EQ(steps, 1);
    // The jump to the start shows only one frame after the loop's end, when the new loop is
    // already a step in: 1/30, not 0.
    Frames(1);
    EXPECT_NEAR(value, kStep / 0.5f, 1e-4f);
    // 30 + 1 + 59 = 90 frames, exactly three loops of 30, so the run ends here on its end value.
    Frames(59);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    int completes = 0, steps = 0;
    Tween t = ValueTo(1, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; }).OnStepComplete([&] {
        ++steps;
    });
    // A pass of 0.1 s takes 6 frames, so 600 frames hold 100 passes. Being off by a frame per pass
    // would show in the step count.
    Frames(600);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(steps, 100);
    // An endless tween has no total length, and -1 stands for that.
    EXPECT_EQ(t.Duration(), -1.0f);
}

TEST_F(TweenTest, IncrementalLoopsCarryOn) {
    // Each loop starts where the one before ended: 0 to 2, 2 to 4, 4 to 6, in 3 x 15 frames.
    ValueTo(2, 0.25f).SetLoops(3, LoopType::Incremental);
    Frames(45);
    EXPECT_EQ(value, 6.0f);
}

TEST_F(TweenTest, ZeroLengthTweensFinishOnTheirFirstFrame) {
    struct Case {
        int loops;
        LoopType type;
        float expected;
        int steps;
    };
    // With no length, the loops all run within one frame, yet each still reports its step, and
    // Yoyo still ends on the side its count gives: 0 after two, 5 after three. Endless loops would
    // never get out of that frame, so -1 counts as a single loop and completes.
    for (const Case c : {Case{1, LoopType::Restart, 5, 1}, Case{3, LoopType::Restart, 5, 3},
                         Case{2, LoopType::Yoyo, 0, 2}, Case{3, LoopType::Yoyo, 5, 3},
                         Case{-1, LoopType::Restart, 5, 1}}) {
        SCOPED_TRACE(c.loops);
        Application::Instance().ResetForTests();
        value = 0;
        int steps = 0, completes = 0;
        Tween t = ValueTo(5, 0).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        Frames(1);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 3;
    // The end becomes an offset: 3 + 2 = 5.
    ValueTo(2, 0.5f).SetRelative();
    Frames(30);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, FromShowsTheStartAtOnce) {
    value = 7;
    // The roles swap: the value held now, 7, becomes the end and the argument of ValueTo the
    // start. The start is written inside this call, before a frame has run.
    ValueTo(1, 0.5f).From();  // from 1 to 7
    EXPECT_EQ(value, 1.0f);
    Frames(30);
    EXPECT_EQ(value, 7.0f);

    // With an argument, From sets the start itself: the current 7 plays no part and the end stays
    // 4.
    ValueTo(4, 0.5f).From(10.0f);
    EXPECT_EQ(value, 10.0f);
    Frames(30);
    EXPECT_EQ(value, 4.0f);
}

TEST_F(TweenTest, RestartReplaysFromTheCapturedStart) {
    value = 2;
    int starts = 0;
    // Without this the finished tween would be killed and the handle dead, leaving nothing to
    // restart.
    Tween t = ValueTo(4, 0.5f).SetAutoKill(false).OnStart([&] { ++starts; });
    Frames(30);
    EXPECT_EQ(value, 4.0f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // Restart goes back to the 2 read on the first run, not to the current 4, and writes it
    // without waiting for a frame.
    t.Restart();
    EXPECT_EQ(value, 2.0f);
    Frames(15);
    EXPECT_NEAR(value, 3.0f, 1e-4f);
    Frames(15);
    EXPECT_EQ(value, 4.0f);
    // A replay is not a new start, so OnStart has fired for the first run only.
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, RestartWithDelayWaitsAgain) {
    Tween t = ValueTo(1, 0.5f).SetDelay(0.25f).SetAutoKill(false);
    // 15 frames of delay and 30 of movement.
    Frames(45);
    EXPECT_EQ(value, 1.0f);
    // With true the delay counts again, and the value rests at its start, 0, for those 15 frames.
    // With false, below, movement begins at once and 15 frames reach the middle.
    t.Restart(true);
    Frames(15);
    EXPECT_EQ(value, 0.0f);
    Frames(30);
    EXPECT_EQ(value, 1.0f);
    t.Restart(false);
    Frames(15);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0;
    // Linear is named because the default ease would put the halfway value at 0.75 and not 0.5.
    Tweens::To(nullptr, [&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f).SetEase(Ease::Linear);
    ValueTo(1, 0.5f).SetUnscaledTime();
    Time::SetTimeScale(0.5f);
    // 30 frames are 0.5 s of real time but 0.25 s at half scale, so one tween is done and the
    // other halfway.
    Frames(30);
    EXPECT_EQ(value, 1.0f);
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
    // The scale is set through a static call and not on a tween, so it is put back before the test
    // ends.
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, TheDefaultEaseAppliesToNewTweens) {
    Tweens::To(nullptr, [&] { return value; }, [&](float v) { value = v; }, 1, 1.0f);
    Frames(30);
    EXPECT_NEAR(value, Evaluate(Ease::OutQuad, 0.5f), 1e-4f);

    // The default is taken up by tweens made after this call. Halfway, InCubic gives 0.5 x 0.5 x
    // 0.5 = 0.125.
    Tweens::SetDefaultEase(Ease::InCubic);
    EXPECT_EQ(Tweens::DefaultEase(), Ease::InCubic);
    float other = 0;
    Tweens::To(nullptr, [&] { return other; }, [&](float v) { other = v; }, 1, 1.0f);
    Frames(30);
    EXPECT_NEAR(other, 0.125f, 1e-4f);
    Application::Instance().ResetForTests();
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
}

TEST_F(TweenTest, EveryValueTypeInterpolates) {
    Vec2 v2{0, 0};
    Vec3 v3{0, 0, 0};
    Color c = Color::Black();
    Tweens::To(nullptr, [&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{2, 4}, 0.5f).SetEase(Ease::Linear);
    Tweens::To(nullptr, [&] { return v3; }, [&](Vec3 v) { v3 = v; }, Vec3{2, 4, 6}, 0.5f).SetEase(Ease::Linear);
    Tweens::To(nullptr, [&] { return c; }, [&](Color v) { c = v; }, Color::Clear(), 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(v2.y, 2.0f, 1e-4f);
    EXPECT_NEAR(v3.z, 3.0f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    Frames(15);
    EXPECT_EQ(v2, (Vec2{2, 4}));
    EXPECT_EQ(v3, (Vec3{2, 4, 6}));
    EXPECT_EQ(c, Color::Clear());
}

TEST_F(TweenTest, FloatRunsBetweenTwoNumbers) {
    std::vector<float> seen;
    Tweens::Float(10, 20, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front(), 10.0f);
    Frames(30);
    EXPECT_EQ(seen.back(), 20.0f);
    // Float calls the setter once with the start while it is being created, then once a frame: 1 +
    // 30 calls.
    EXPECT_EQ(seen.size(), 31u);
}

TEST_F(TweenTest, SnappingRoundsToWholeUnits) {
    ValueTo(10, 1).SetSnapping();
    // 5 frames of 60 cover 10 x 5/60, which rounds up to 1.
    Frames(5);  // 0.8333...
    EXPECT_EQ(value, 1.0f);
}

}  // namespace
}  // namespace engine::testing
