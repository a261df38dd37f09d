// Controls on a running tween: kill, complete, backwards, pause, dead handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

namespace engine::testing {
namespace {

// Runs the same tween four times, each time killing it from a different callback, since the engine
// is still in the middle of stepping it when the kill arrives.
TEST_F(TweenTest, KillingFromItsOwnCallbacksIsSafe) {
    enum class From { Update, StepComplete, Complete, Start };
    for (From where : {From::Update, From::StepComplete, From::Complete, From::Start}) {
        SCOPED_TRACE(static_cast<int>(where));
        Application::Instance().ResetForTests();
        value = 0;
        int kills = 0, updates = 0;
        // Two loops separate the end of a loop from the end of the tween: a kill at the first step
        // completion comes at 0.5 seconds, with half of the run still to go.
        Tween t = ValueTo(1, 0.5f).SetLoops(2).OnKill([&] { ++kills; });
        auto killSelf = [&t] { t.Kill(); };
        t.OnUpdate([&] { ++updates; });
        switch (where) {
            // Setting a callback replaces the earlier one, so the count is repeated here. If both
            // were kept, the first frame would count two updates.
            case From::Update: t.OnUpdate([&, killSelf] { ++updates; killSelf(); }); break;
            case From::StepComplete: t.OnStepComplete(killSelf); break;
            case From::Complete: t.OnComplete(killSelf); break;
            case From::Start: t.OnStart(killSelf); break;
        }
        Frames(120);
        EXPECT_FALSE(t.IsActive());
        // One kill is reported in every case, also when the kill comes from the completion
        // callback, where the tween was about to be killed anyway.
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
        if (where == From::Update) { EXPECT_EQ(updates, 1); }
        // The start callback runs before the first value is written, so a kill there leaves value
        // as it was.
        if (where == From::Start) { EXPECT_EQ(value, 0.0f); }
        if (where == From::StepComplete) { EXPECT_EQ(value, 1.0f) << "killed at the end of the first loop"; }
    }
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float expected;
        int completions;
    };
    for (const Case c : {Case{false, 0.25f, 0}, Case{true, 1.0f, 1}}) {
        Application::Instance().ResetForTests();
        value = 0;
        int completions = 0, kills = 0;
        Tween t = ValueTo(1, 1).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
        // A quarter of the run, so value is 0.25. A plain kill leaves it there; a kill with
        // completion writes the end value and fires OnComplete as well.
        Frames(15);
        t.Kill(c.complete);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(t.IsActive());
        // Enough frames for a whole run, to show that a killed tween writes nothing more.
        Frames(60);
        EXPECT_NEAR(value, c.expected, 1e-4f);
    }
}

TEST_F(TweenTest, PlayBackwardsFromTheMiddleReturnsToTheStart) {
    value = 2;
    int rewinds = 0;
    Tween t = ValueTo(6, 1).SetAutoKill(false).OnRewind([&] { ++rewinds; });
    Frames(30);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    t.PlayBackwards();
    EXPECT_TRUE(t.IsBackwards());
    // From 4 back to 3 in 15 frames: going backwards uses the same speed as going forward, and the
    // start is reached after as many frames as were played.
    Frames(15);
    EXPECT_NEAR(value, 3.0f, 1e-4f);
    EXPECT_EQ(rewinds, 0);
    Frames(15);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive()) << "rewinding never kills";
    Frames(30);
    EXPECT_EQ(rewinds, 1);
    // A rewound tween rests at its start until told to play, and the same handle then runs the
    // full 60 frames to 6.
    t.PlayForward();
    Frames(60);
    EXPECT_EQ(value, 6.0f);
}

TEST_F(TweenTest, AFinishedTweenKeptAliveRewindsFromItsEnd) {
    // The popup case: opened with auto-kill off, closed by playing it backwards.
    value = -5;
    int rewinds = 0;
    Tween open = ValueTo(0, 0.5f).SetEase(Ease::OutBack, 0.5f).SetAutoKill(false);
    // The tween ends after 30 frames and rests for ten. Those ten must not be added to the rewind,
    // which the checks below expect to take exactly 30.
    Frames(40);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(open.IsComplete());
    open.PlayBackwards();
    // Registering after PlayBackwards is early enough, because the rewind is stepped by the
    // following frames and not inside the call.
    open.OnRewind([&] { ++rewinds; });
    Frames(29);
    EXPECT_EQ(rewinds, 0);
    Frames(1);
    EXPECT_EQ(value, -5.0f);
    EXPECT_EQ(rewinds, 1);
}

TEST_F(TweenTest, PlayBackwardsBeforeTheFirstFrameStillRewinds) {
    // Opened and closed in the same frame: the close must still finish.
    int rewinds = 0;
    Tween t = ValueTo(1, 0.5f).SetDelay(0.2f).SetAutoKill(false).OnRewind([&] { ++rewinds; });
    t.PlayBackwards();
    // No time has been played, so a single frame finishes the rewind. The delay of 0.2 seconds is
    // not waited for, and value never leaves 0.
    Frames(1);
    EXPECT_EQ(rewinds, 1);
    EXPECT_EQ(value, 0.0f);
    Frames(60);
    EXPECT_EQ(rewinds, 1);
}

TEST_F(TweenTest, ACloseRequestedTwiceFinishesOnce) {
    // A second close while rewinding replaces the pending action.
    std::vector<std::string> finished;
    Tween t = ValueTo(1, 0.5f).SetAutoKill(false);
    Frames(30);
    t.PlayBackwards();
    t.OnRewind([&] { finished.push_back("first"); });
    Frames(10);
    t.PlayBackwards();
    // The tween has 20 frames left to rewind at this point. The new callback takes the place of
    // the first, so only the second is reported.
    t.OnRewind([&] { finished.push_back("second"); });
    Frames(40);
    EXPECT_EQ(finished, std::vector<std::string>{"second"});
}

TEST_F(TweenTest, PauseStopsTheClockAndPlayResumes) {
    Tween t = ValueTo(1, 1);
    Frames(30);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // As many frames as the tween still needs, so value would reach 1 here if the pause did not
    // hold the clock.
    Frames(30);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    t.Play();
    Frames(30);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, GotoJumpsWithoutCallbacks) {
    int completions = 0, updates = 0;
    Tween t = ValueTo(1, 1).SetAutoKill(false).OnComplete([&] { ++completions; }).OnUpdate([&] { ++updates; });
    // Goto writes the value at once and leaves the tween paused; passing true, as further down,
    // leaves it playing.
    t.Goto(0.75f);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_NEAR(t.Elapsed(), 0.75f, 1e-6f);
    t.Goto(0.25f, true);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    EXPECT_EQ(updates, 0);
    // From 0.25 seconds the remaining 0.75 take 45 frames, and this time the end is played into,
    // so completion fires.
    Frames(45);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompleteFinishesEvenEndlessLoops) {
    int completions = 0;
    Tween t = ValueTo(1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // Ten frames into the second pass, which runs from 1 to 0. Endless loops have no last pass, so
    // Complete takes the end of the current one.
    Frames(40);  // inside the second (backward) pass
    t.Complete();
    EXPECT_EQ(value, 0.0f) << "the end of the pass under way";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DeadHandlesAreHarmless) {
    Tween none;
    EXPECT_FALSE(none);
    none.Kill(true);
    none.PlayBackwards();
    none.Restart();
    // Setters on an empty handle still return something to chain on, and the callback must not be
    // kept or called.
    none.SetEase(Ease::InBack).SetLoops(3).OnComplete([] { FAIL(); });
    EXPECT_EQ(none.Elapsed(), 0.0f);
    EXPECT_EQ(none.Id(), "");

    Tween finished = ValueTo(1, 0.1f);
    Frames(10);
    EXPECT_FALSE(finished.IsActive());
    // The tween was killed when it ended after six frames, so the old handle can neither revive it
    // nor attach a callback to it.
    finished.Restart();
    finished.Complete();
    finished.OnComplete([] { FAIL(); });
    Frames(10);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(Tween{} == Tween{});
    // A handle whose tween has died is still different from one that never had a tween.
    EXPECT_FALSE(finished == Tween{});
}

TEST_F(TweenTest, KillByIdLeavesTheOthers) {
    float a = 0, b = 0;
    Tweens::To(nullptr, [&] { return a; }, [&](float v) { a = v; }, 1, 1).SetId("pulse");
    Tween other = Tweens::To(nullptr, [&] { return b; }, [&](float v) { b = v; }, 1, 1).SetId("move");
    // Two tweens share the id, and their handles were dropped; the id is then the way to reach
    // them, and Kill returns how many it ended.
    Tweens::To(nullptr, [&] { return a; }, [&](float v) { a = v; }, 1, 1).SetId("pulse");
    EXPECT_EQ(other.Id(), "move");
    EXPECT_EQ(Tweens::ActiveCount(), 3);
    EXPECT_EQ(Tweens::Kill("pulse"), 2);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
    // Completing on the way out moves b to its end without a frame being stepped.
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TheLoopStaysBusyWhileATweenPlays) {
    EXPECT_FALSE(Tweens::AnyPlaying());
    Tween t = ValueTo(1, 0.5f).SetAutoKill(false);
    Frames(1);
    EXPECT_TRUE(Application::Instance().IsBusy());
    Frames(29);
    // With auto-kill off the tween still exists here, but a resting tween must not keep the loop
    // busy.
    EXPECT_FALSE(Tweens::AnyPlaying()) << "finished, waiting to be played backwards";
    EXPECT_FALSE(Application::Instance().IsBusy());
    t.PlayBackwards();
    // The loop counts as busy as soon as playback is requested, before the next frame, so the
    // rewind is not left waiting.
    EXPECT_TRUE(Application::Instance().IsBusy());
}

TEST_F(TweenTest, TweensCreatedInACallbackStartNextFrame) {
    float second = 0;
    Tween inner;
    ValueTo(1, 0.1f).OnComplete([&] {
        inner = Tweens::To(nullptr, [&] { return second; }, [&](float v) { second = v; }, 1, 0.5f)
                    .SetEase(Ease::Linear);
    });
    // The outer tween completes in the sixth frame. The new one must not be stepped in that same
    // frame, so second is still 0 and moves first in the seventh, to about 0.033.
    Frames(6);
    EXPECT_TRUE(inner.IsActive());
    EXPECT_EQ(second, 0.0f);
    Frames(1);
    EXPECT_NEAR(second, Application::kFixedStep / 0.5f, 1e-4f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, ResetForTestsDropsEverythingSilently) {
    int kills = 0;
    ValueTo(1, 1).OnKill([&] { ++kills; });
    Frames(10);
    Application::Instance().ResetForTests();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // The reset skips kill callbacks, which could otherwise refer to locals of a test that has
    // already returned.
    EXPECT_EQ(kills, 0);
    const float frozen = value;
    Frames(10);
    EXPECT_EQ(value, frozen);
}

}  // namespace
}  // namespace engine::testing
