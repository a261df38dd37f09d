// Controls on whole sequences: complete, restart, rewind and replay, nesting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/base/Log.h"

namespace engine::testing {
namespace {

class SequenceControlTest : public TweenTest {
protected:
    // The getter and setter hold the float by reference, so it must outlive every frame that steps
    // the tween.
    Tween Linear(float& target, float end, float duration) {
        return Tweens::To(nullptr, [&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    Tween::Callback Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    // a: 0 -> 1 over 0 .. 0.5, b: 0 -> 1 over 0.5 .. 1, callbacks at 0, 0.75 and 1.
    Sequence Build() {
        Sequence s = Tweens::NewSequence();
        // "a done" comes from a nested tween's own completion at 0.5, the other notes from
        // callbacks of the sequence. They share one log, so the tests can compare their order.
        s.InsertCallback(0, Note("zero"))
            .Append(Linear(a, 1, 0.5f).OnComplete(Note("a done")))
            .Append(Linear(b, 1, 0.5f))
            .InsertCallback(0.75f, Note("late"))
            .AppendCallback(Note("end"));
        return s;
    }
    float a = 0, b = 0;
    std::vector<std::string> log;
};

TEST_F(SequenceControlTest, CompleteRunsEverythingLeftInOrder) {
    Sequence s = Build();
    s.OnComplete(Note("complete"));
    // Ten frames are about 0.17 seconds, so "zero" has already run and must not run a second time
    // when Complete catches up on the rest.
    Frames(10);
    s.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "a done", "late", "end", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceControlTest, RestartReplaysFromTheStart) {
    Sequence s = Build();
    // Without this the sequence would be killed at its end in frame 60, and Restart would act on a
    // dead handle.
    s.SetAutoKill(false);
    Frames(60);
    EXPECT_EQ(b, 1.0f);
    s.Restart();
    // Both values are back at their start before another frame is stepped.
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    Frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "a done", "late", "end", "zero", "a done", "late", "end"}));
}

TEST_F(SequenceControlTest, RewoundCallbacksFireAgainOnTheWayForward) {
    Sequence s = Build();
    s.SetAutoKill(false);
    Frames(50);  // past "late"
    s.PlayBackwards();
    // Only 50 frames are needed to get back to the start; the other ten show that the sequence
    // waits there.
    Frames(60);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "a done", "late"})) << "nothing fires going backwards";
    s.PlayForward();
    Frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "a done", "late", "zero", "a done", "late", "end"}));
}

TEST_F(SequenceControlTest, YoyoFiresCallbacksOnItsForwardPasses) {
    Sequence s = Build();
    // Three passes of 60 frames: forward, backward, forward. The notes therefore appear twice, and
    // an odd number of passes leaves b at its end value.
    s.SetLoops(3, LoopType::Yoyo);
    Frames(180);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "a done", "late", "end", "zero", "a done", "late", "end"}))
        << "the backward pass in the middle fires nothing, nested completions included";
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceControlTest, SequencesNest) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(Linear(a, 1, 0.25f)).Append(Linear(a, 0, 0.25f));
    // One inner pass lasts 0.5 seconds, so two loops fill 1 second of the outer timeline, from 0.5
    // to 1.5. Join then starts b at 0.5 as well, next to the inner sequence and not after it.
    inner.SetLoops(2);
    Sequence outer = Tweens::NewSequence();
    outer.AppendInterval(0.5f).Append(inner).Join(Linear(b, 1, 1));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    Frames(45);  // 0.25 into the inner one: at its first peak
    EXPECT_NEAR(a, 1.0f, 1e-5f);
    EXPECT_NEAR(b, 0.25f, 1e-4f);
    Frames(45);
    EXPECT_NEAR(a, 0.0f, 1e-5f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(outer.IsActive());
    // Neither the inner sequence nor its tweens are left behind once the outer one is finished.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceControlTest, ProgressReadsFromTheHandle) {
    Sequence s = Build();
    s.SetLoops(3);
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
    EXPECT_FLOAT_EQ(s.Duration(false), 1.0f);
    Frames(90);
    EXPECT_EQ(s.CompletedLoops(), 1);
    // After 1.5 seconds of three 1-second loops, the plain call counts across loops and the one
    // with false counts within the current loop.
    EXPECT_NEAR(s.Elapsed(), 1.5f, 1e-5f);
    EXPECT_NEAR(s.Elapsed(false), 0.5f, 1e-5f);
}

TEST_F(TweenTest, GrowingPastTheCapacityIsLoggedOnce) {
    std::vector<std::string> lines;
    Log::SetLevel(LogLevel::Info);
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Tweens::SetCapacity(2, 1);
    // Dropping the returned handle does not end a tween. The third one exceeds the capacity of 2,
    // and the fourth must not log again.
    for (int i = 0; i < 4; ++i) ValueTo(1, 1);
    Tweens::NewSequence();
    Tweens::NewSequence();
    Tweens::NewSequence();
    // The sink refers to the local lines, so it is removed before the assert below can leave the
    // test early.
    Log::SetSink({});
    Log::SetLevel(LogLevel::Error);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("tweens"), std::string::npos);
    EXPECT_NE(lines[1].find("sequences"), std::string::npos);
    // Four tweens and three empty sequences: no frame was stepped, so even the empty ones have not
    // completed yet.
    EXPECT_EQ(Tweens::ActiveCount(), 7);
}

}  // namespace
}  // namespace engine::testing
