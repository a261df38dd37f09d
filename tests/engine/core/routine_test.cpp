/*
 * Steps the engine frame by frame and checks when coroutines get control back. Small coroutine
 * functions write through references into variables owned by a test, which starts them, advances a
 * known number of frames and compares what was written. Routines are started on a component and
 * stop with it, while the tasks in the second half start simply by being called. Frames last 1/60
 * s, so exact frame numbers can be expected.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Component {};

class RoutineTest : public testsupport::EngineTest {
protected:
    Host& MakeHost() { return EmptyScene().CreateObject("Host").AddComponent<Host>(); }
};

// The coroutine frame stores a reference to the vector, not a copy, so the caller's variable must
// outlive each resume. The same holds for the other coroutines here that take references.
Routine WaitThenMark(float seconds, std::vector<std::int64_t>& frames) {
    frames.push_back(Time::frameCount());
    co_await WaitForSeconds{seconds};
    frames.push_back(Time::frameCount());
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndResumesOnTheFrameTheTimeIsReached) {
    Host& host = MakeHost();
    std::vector<std::int64_t> frames;
    host.StartRoutine(WaitThenMark(0.5f, frames));
    ASSERT_EQ(frames.size(), 1u);
    Frames(29);
    EXPECT_EQ(frames.size(), 1u);
    Frames(1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], 30) << "0.5 s is exactly 30 frames of 1/60 s";
}

Routine CountFrames(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    Host& host = MakeHost();
    int counter = 0;
    host.StartRoutine(CountFrames(counter));
    Frames(5);
    // One count comes from the start itself and five from the frames.
    EXPECT_EQ(counter, 6);
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await NextFrame{};
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await Inner(log);
    log.push_back("outer end");
    co_await EndOfFrame{};
    log.push_back("end of frame");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
    Host& host = MakeHost();
    std::vector<std::string> log;
    host.StartRoutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // One frame carries the whole chain: the end of Inner resumes Outer at once, and EndOfFrame is
    // still reached within that same frame.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end", "end of frame"}));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesWithoutResuming) {
    Host& host = MakeHost();
    int counter = 0;
    host.StartRoutine(CountFrames(counter));
    Frames(2);
    Destroy(&host.gameObject());
    Frames(1);  // destruction happens at the end of this frame, after the routine ran
    const int atDestroy = counter;
    Frames(3);
    EXPECT_EQ(counter, atDestroy);
    EXPECT_EQ(RoutineScheduler::Instance().RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesButNotInvokes) {
    Host& host = MakeHost();
    int counter = 0, invoked = 0;
    host.StartRoutine(CountFrames(counter));
    host.Invoke("Later", 0.1f, [&] { ++invoked; });
    host.gameObject().SetActive(false);
    // Ten frames are about 0.167 s, enough for the call due at 0.1 s, while the routine keeps the
    // single count from its start.
    Frames(10);
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(invoked, 1);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    Host& host = MakeHost();
    host.gameObject().SetActive(false);
    int counter = 0;
    // CountFrames(counter) is evaluated before StartRoutine can refuse it, so a count of 0 also
    // requires that creating a Routine runs none of its body.
    EXPECT_FALSE(host.StartRoutine(CountFrames(counter)));
    EXPECT_EQ(counter, 0);
}

// StopAllRoutines returns into this body, which then runs on to its co_await, so the coroutine
// frame has to stay alive until there. The second increment must not be reached.
Routine StopSelf(Component& owner, int& counter) {
    ++counter;
    owner.StopAllRoutines();  // stopping oneself from inside is safe
    co_await NextFrame{};
    ++counter;
}

TEST_F(RoutineTest, ARoutineMayStopItselfFromInside) {
    Host& host = MakeHost();
    int counter = 0;
    host.StartRoutine(StopSelf(host, counter));
    Frames(3);
    EXPECT_EQ(counter, 1);
}

Routine WaitFlag(bool& flag, bool& done) {
    co_await WaitUntil{[&] { return flag; }};
    done = true;
}

TEST_F(RoutineTest, WaitUntilResumesTheFrameTheConditionHolds) {
    Host& host = MakeHost();
    bool flag = false, done = false;
    host.StartRoutine(WaitFlag(flag, done));
    Frames(3);
    EXPECT_FALSE(done);
    flag = true;
    Frames(1);
    EXPECT_TRUE(done);
}

Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    Host& host = MakeHost();
    host.StartRoutine(Throws());
    // The first frame reaches the throw. The exception must not leave Frames, or the test itself
    // would fail.
    Frames(2);
    EXPECT_EQ(RoutineScheduler::Instance().RunningCount(), 0u);
}

TEST_F(RoutineTest, InvokeRepeatingAndCancelByName) {
    Host& host = MakeHost();
    int ticks = 0;
    host.InvokeRepeating("Tick", 0.5f, 0.5f, [&] { ++ticks; });
    EXPECT_TRUE(host.IsInvoking("Tick"));
    App().StepSeconds(2.0);
    EXPECT_EQ(ticks, 4);  // at 0.5, 1.0, 1.5, 2.0
    host.CancelInvoke("Tick");
    App().StepSeconds(1.0);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(host.IsInvoking("Tick"));
}

TEST_F(RoutineTest, InvokeCanCancelItselfFromItsOwnCall) {
    Host& host = MakeHost();
    int calls = 0;
    host.InvokeRepeating("Once", 0, 0.1f, [&] {
        ++calls;
        host.CancelInvoke("Once");
    });
    // Thirty frames are 0.5 s, room for several calls at 0.1 s intervals, so a count of 1 shows
    // that cancelling from within the callback took effect.
    Frames(30);
    EXPECT_EQ(calls, 1);
}

// --- tasks ---

Task DelayThenSet(float seconds, CancellationToken token, int& state) {
    // The state reads 1 while waiting, 2 once the time has elapsed and 3 after a cancellation.
    state = 1;
    const bool elapsed = co_await Delay{seconds, token};
    state = elapsed ? 2 : 3;
}

TEST_F(RoutineTest, TaskDelayResumesOnTheMainThreadOrReportsCancellation) {
    EmptyScene();
    CancellationSource a, b;
    int first = 0, second = 0;
    DelayThenSet(0.5f, a.Token(), first);
    DelayThenSet(0.5f, b.Token(), second);
    EXPECT_EQ(first, 1);
    Frames(10);
    b.Cancel();
    Frames(1);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(first, 1);
    Frames(20);
    EXPECT_EQ(first, 2);
}

Task Background(int& result, std::thread::id& resumedOn) {
    result = co_await RunInBackground<int>{[] { return 42; }};
    // Nothing suspends between the two writes, so once the waiting loop sees a result, resumedOn
    // is set as well.
    resumedOn = std::this_thread::get_id();
}

TEST_F(RoutineTest, BackgroundWorkResumesOnTheMainThread) {
    EmptyScene();
    int result = 0;
    std::thread::id resumedOn;
    Background(result, resumedOn);
    // The sleep gives the worker real time, since simulated frames can pass faster than it runs;
    // the bound ends the wait if no result comes.
    for (int i = 0; i < 200 && result == 0; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(resumedOn == std::this_thread::get_id());
}

TEST_F(RoutineTest, ShutdownFreesTasksThatNeverResumed) {
    EmptyScene();
    CancellationSource never;
    int state = 0;
    DelayThenSet(1000.0f, never.Token(), state);
    tasks::Shutdown();  // LeakSanitizer would report the frame otherwise
    // A state of 1 means the waiting task was dropped without being resumed, not even as
    // cancelled.
    EXPECT_EQ(state, 1);
}

}  // namespace
