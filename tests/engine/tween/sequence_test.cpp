// Sequences: placing tweens and callbacks on the timeline, loops, backwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

namespace engine::testing {
namespace {

class SequenceTest : public TweenTest {
protected:
    // Start values are read through the getter, which lets several tweens in one sequence work on
    // the same float. The float is held by reference and must stay alive while frames are stepped.
    Tween Linear(float& target, float end, float duration) {
        return Tweens::To(nullptr, [&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    std::vector<std::string> log;
    // Builds a callback that keeps its own copy of the text and appends it to the shared log, so
    // that a test can compare the order of events.
    auto Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(SequenceTest, PlacesTweensWhereTheBuildersSay) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(a, 1, 0.5f))          // 0 .. 0.5
        .Join(Linear(b, 1, 0.25f))        // 0 .. 0.25
        .AppendInterval(0.25f)            // 0.5 .. 0.75 empty
        .Append(Linear(c, 1, 0.25f))      // 0.75 .. 1.0
        .Insert(0.25f, Linear(d, 1, 0.25f))  // 0.25 .. 0.5
        .PrependInterval(0.25f);          // everything 0.25 later
    // Append and the two intervals add up to 0.5 + 0.25 + 0.25 + 0.25. The joined and inserted
    // tweens lie inside that span and do not lengthen it.
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);

    struct Expect {
        int frames;  // since the start
        float a, b, c, d;
    };
    const std::vector<Expect> timeline = {
        {15, 0, 0, 0, 0},          // 0.25: the prepended pause
        {30, 0.5f, 1, 0, 0},       // 0.5
        {45, 1, 1, 0, 1},          // 0.75
        {60, 1, 1, 0, 1},          // 1.0: the interval
        {75, 1, 1, 1, 1},          // 1.25: the end
    };
    int done = 0;
    for (const Expect& e : timeline) {
        // The rows count frames from the start, so only the difference to the previous row is
        // stepped: 15 each time here.
        Frames(e.frames - done);
        done = e.frames;
        SCOPED_TRACE(e.frames);
        EXPECT_NEAR(a, e.a, 1e-4f);
        EXPECT_NEAR(b, e.b, 1e-4f);
        EXPECT_NEAR(c, e.c, 1e-4f);
        EXPECT_NEAR(d, e.d, 1e-4f);
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LaterTweensStartFromWhereEarlierOnesLeftTheValue) {
    // Scale up then back, as the pulse and pop animations do.
    Sequence s = Tweens::NewSequence();
    // All three tweens are built while value is 0, but each must read its start when its turn
    // comes. Six frames into the second, value is then halfway from 0.8 to 1.0, which is 0.9; a
    // start read while building would give 0.5.
    s.Append(Linear(value, 0.8f, 0.5f)).Append(Linear(value, 1.0f, 0.2f)).Append(Linear(value, 0.8f, 0.2f));
    Frames(30);
    EXPECT_NEAR(value, 0.8f, 1e-5f);
    Frames(6);
    EXPECT_NEAR(value, 0.9f, 1e-4f);
    Frames(6);
    EXPECT_NEAR(value, 1.0f, 1e-5f);
    Frames(12);
    EXPECT_NEAR(value, 0.8f, 1e-5f);
}

TEST_F(SequenceTest, NestedDelaysBecomeTimelinePlaces) {
    float a = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(a, 1, 0.25f).SetDelay(0.25f));
    // The delay of 0.25 is added to the tween's 0.25 seconds, so the tween occupies 0.25 to 0.5
    // and has not moved at frame 15.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    Frames(15);
    EXPECT_EQ(a, 0.0f);
    Frames(15);
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, CallbacksAtTheStartAndTheEndFireOncePerPass) {
    struct Case {
        int loops;
        int frames;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {1, 60, {"start", "middle", "end", "complete"}},
        {2, 90, {"start", "middle", "end", "start", "middle", "end", "complete"}},
        {3, 200, {"start", "middle", "end", "start", "middle", "end", "start", "middle", "end", "complete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        // The rows run inside one test, so the fixture's reset does not come between them. The
        // loop and the log are cleared by hand to keep one row's events out of the next.
        Application::Instance().ResetForTests();
        log.clear();
        float a = 0;
        Sequence s = Tweens::NewSequence();
        s.InsertCallback(0, Note("start"))
            .Append(Linear(a, 1, 0.5f))
            .InsertCallback(0.25f, Note("middle"))
            .AppendCallback(Note("end"));
        s.SetLoops(c.loops, LoopType::Restart).OnComplete(Note("complete"));
        // The first frame is stepped alone to show that a callback at time 0 is not passed over
        // when the clock moves from 0 to the first step.
        Frames(1);
        EXPECT_EQ(log.front(), "start") << "the callback at 0 runs on the first frame";
        // One pass takes 30 frames, so each row runs longer than its loops need and would also
        // catch an event fired after completion.
        Frames(c.frames);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(SequenceTest, RestartLoopsReplayNestedCallbacks) {
    float a = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(a, 1, 0.25f).OnComplete(Note("popped"))).AppendInterval(0.25f);
    s.SetLoops(3);
    Frames(30);
    // At the exact end of a pass the values stay at that end. The wrap to the next pass shows in
    // the following frame, where a is (1/60) / 0.25, about 0.067.
    EXPECT_EQ(a, 1.0f);
    Frames(1);
    EXPECT_NEAR(a, Application::kFixedStep / 0.25f, 1e-4f) << "back at the start of the nested tween";
    Frames(100);
    EXPECT_EQ(log, (std::vector<std::string>{"popped", "popped", "popped"}));
}

TEST_F(SequenceTest, AnEmptySequenceCompletesAtOnce) {
    Sequence s = Tweens::NewSequence();
    // The completion callback is registered first and still runs last: callbacks on the timeline
    // come before the sequence's own completion, even when both fall in the same frame.
    s.OnComplete(Note("complete"));
    s.InsertCallback(0, Note("at zero"));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"at zero", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ZeroLengthStepsApplyInOrder) {
    // "Set the scale to 0, then grow": a zero-length tween at 0 then a tween from there.
    value = 1;
    Sequence s = Tweens::NewSequence();
    // The zero-length tween must write its 0 before the second tween reads its start. One frame
    // later value is 0.8 * (1/60) / 0.5, about 0.027; with a start of 1 it would still be about
    // 0.99.
    s.Append(Linear(value, 0, 0)).Append(Linear(value, 0.8f, 0.5f));
    Frames(1);
    EXPECT_NEAR(value, 0.8f * Application::kFixedStep / 0.5f, 1e-4f);
    Frames(29);
    EXPECT_NEAR(value, 0.8f, 1e-5f);
}

TEST_F(SequenceTest, YoyoSequenceEndsAtItsEndPoints) {
    struct Case {
        int loops;
        float expected;
    };
    for (const Case c : {Case{1, 2.0f}, Case{2, 0.0f}, Case{3, 2.0f}}) {
        SCOPED_TRACE(c.loops);
        Application::Instance().ResetForTests();
        value = 0;
        Sequence s = Tweens::NewSequence();
        s.Append(Linear(value, 1, 0.25f)).Append(Linear(value, 2, 0.25f));
        s.SetLoops(c.loops, LoopType::Yoyo);
        // A pass lasts 30 frames. With two loops the second pass undoes both tweens in reverse
        // order and ends at 0; odd counts end at 2.
        Frames(30 * c.loops);
        EXPECT_NEAR(value, c.expected, 1e-5f);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(SequenceTest, PlaysBackwardsFromTheMiddle) {
    float a = 0, b = 5;
    int rewinds = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(a, 1, 0.5f)).Append(Linear(b, 10, 0.5f));
    s.SetAutoKill(false).OnRewind([&] { ++rewinds; });
    Frames(45);
    EXPECT_NEAR(a, 1.0f, 1e-5f);
    EXPECT_NEAR(b, 7.5f, 1e-4f);
    s.PlayBackwards();
    Frames(15);
    // Back at 0.5 seconds, b has returned to its own start of 5 while a is still at its end.
    EXPECT_NEAR(b, 5.0f, 1e-4f);
    EXPECT_NEAR(a, 1.0f, 1e-5f);
    Frames(15);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    // OnRewind belongs to the sequence, so b reaching its start earlier did not fire it; only time
    // 0 does.
    EXPECT_EQ(rewinds, 0);
    Frames(15);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 5.0f);
    EXPECT_EQ(rewinds, 1);
    // Further frames at the start must not report the rewind again.
    Frames(30);
    EXPECT_EQ(rewinds, 1);
}

TEST_F(SequenceTest, KillingTheSequenceFromANestedCallbackIsSafe) {
    float a = 0, b = 0;
    Sequence s = Tweens::NewSequence();
    Tween first = Linear(a, 1, 0.25f);
    // The kill arrives while the sequence is in the middle of stepping this very tween. The second
    // tween would start right after it, and b staying at 0 shows that stepping stopped there.
    s.Append(first.OnComplete([&s] { s.Kill(); })).Append(Linear(b, 1, 0.25f));
    Frames(60);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(first.IsActive()) << "nested tweens die with their sequence";
}

TEST_F(SequenceTest, NestedTweensAreDrivenOnlyByTheSequence) {
    float a = 0;
    Tween nested = Linear(a, 1, 0.5f);
    Sequence s = Tweens::NewSequence();
    s.Append(nested);
    // Once appended, the tween ignores controls on its own handle: it stays active, and a still
    // reaches 1 on the sequence's clock.
    nested.Pause();
    nested.Kill();
    EXPECT_TRUE(nested.IsActive());
    // Only the sequence is counted, not the tween inside it.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Frames(30);
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, AStartedSequenceCannotChange) {
    float a = 0, b = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(a, 1, 0.5f));
    // One stepped frame is enough to start the sequence, and from then on its timeline is fixed.
    Frames(1);
    Tween late = Linear(b, 1, 0.5f);
    // The append is refused without taking the tween over, so late plays by itself and reaches 1
    // in the next 30 frames.
    s.Append(late);
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    Frames(30);
    EXPECT_EQ(b, 1.0f) << "left to play on its own";
}

TEST_F(SequenceTest, EndlessSequenceWithAFirstDelay) {
    // The finger tap: loops forever, first start after a delay.
    int taps = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(value, 1, 0.25f)).Append(Linear(value, 0, 0.25f)).SetLoops(-1).SetDelay(1);
    s.OnStepComplete([&] { ++taps; });
    Frames(60);
    EXPECT_EQ(value, 0.0f);
    Frames(15);
    EXPECT_EQ(value, 1.0f);
    // This brings the total to 180 frames, or 3 seconds. Less the delay of 1 second that leaves 2
    // seconds, which is four passes of 0.5; a delay repeated before each loop would give fewer.
    Frames(15 + 30 * 3);
    EXPECT_EQ(taps, 4);
    EXPECT_TRUE(s.IsPlaying());
}

}  // namespace
}  // namespace engine::testing
