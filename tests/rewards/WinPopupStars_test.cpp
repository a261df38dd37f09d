// The win popup's star runs on their own: how many stars fly, how fast they
// follow each other, when the run ends and whether it fills the bar; the
// stars left over fly in the second phase.
#include "rewards/WinPopUpStarsAnimationManager.h"

#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "engine/core/RectTransform.h"

namespace rewardstest {
namespace {

// A run's component between two marks, counting what it raises.
class StarRunTest : public RewardsTest {
protected:
    // The scene is built in code and the two marks are handed to the run before its first frame.
    // The subscriptions follow one frame later, so the counters hold what a started run raises and
    // nothing from loading the scene.
    void SetUp() override {
        RewardsTest::SetUp();
        LoadScene("StarRun", [this](engine::GameObject& canvas) {
            engine::GameObject& from = canvas.AddChild("From");
            engine::GameObject& to = canvas.AddChild("To");
            to.transform().SetAnchoredPosition({300, 400});
            engine::GameObject& holder = canvas.AddChild("Run");
            holder.transform().Stretch();
            run = &holder.AddComponent<WinPopUpStarsAnimationManager>();
            run->starPosition = &from;
            run->endPosition = &to;
        });
        Frames(1);
        subscriptions.Add(run->StarDidPop, [this] { ++popped; });
        subscriptions.Add(run->StarDidMoveToDestination, [this] { ++arrived; });
        subscriptions.Add(run->DidLoadStarbarCompleted, [this] { ++filled; });
        subscriptions.Add(run->FullAnimationCompleted, [this] { ++ended; });
    }
    void TearDown() override {
        subscriptions.Clear();  // before the scene and its component go
        RewardsTest::TearDown();
    }
    WinPopUpStarsAnimationManager* run = nullptr;
    int popped = 0, arrived = 0, filled = 0, ended = 0;
    engine::Subscriptions subscriptions;
};

// The first run flies the smaller of the stars gained and what the bar lacks, and the rest is left
// for phase two. With 25 gained and 90 of 100 owned, 10 fly and 15 are left. A bar that is full
// already lacks nothing, so all 5 are left.
struct RunCase {
    const char* what;
    int starsGained, owned, target;
    int flying;        // stars of the first run
    // Thirty stars still leave 0.15 s apart and thirty-one leave 0.07 s apart, so the longer run
    // takes less time: 31 x 0.07 is 2.17 s against 30 x 0.15, which is 4.5 s.
    float stagger;
    bool fillsTheBar;
    int phaseTwo;
};

TEST_F(StarRunTest, HowManyFlyHowFastAndHowTheRunEnds) {
    const RunCase cases[] = {
        {"short of the bar", 12, 10, 100, 12, 0.15f, false, 0},
        {"exactly what the bar lacks", 8, 92, 100, 8, 0.15f, true, 0},
        {"more than the bar lacks", 25, 90, 100, 10, 0.15f, true, 15},
        {"no stars", 0, 40, 100, 0, 0.15f, false, 0},
        {"thirty stars", 30, 0, 100, 30, 0.15f, false, 0},
        {"thirty-one stars", 31, 0, 100, 31, 0.07f, false, 0},
        {"a bar full already", 5, 100, 100, 0, 0.15f, true, 5},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The subscriptions last through all the cases, so the counts have to start again for each
        // one.
        popped = arrived = filled = ended = 0;
        run->StartRun(c.starsGained, c.owned, c.target);
        EXPECT_EQ(run->starsToShowPhaseTwo(), c.phaseTwo);
        // Twelve stars end 1.8 s plus one flight after the start. A run of no stars still takes
        // the one flight before it reports its end. The checks look 0.1 s before that moment and
        // 0.1 s after it.
        const double end = c.flying * c.stagger + WinPopUpStarsAnimationManager::kFlightSeconds;
        Seconds(end - 0.1);
        EXPECT_EQ(filled + ended, 0) << "ended early";
        Seconds(0.2);
        EXPECT_EQ(arrived, c.flying);
        EXPECT_EQ(popped, c.flying);
        EXPECT_EQ(run->starsInFlight(), 0);
        // A run ends with exactly one of the two events: the filled bar leads on to phase two,
        // while a bar left short ends the animation here.
        EXPECT_EQ(filled, c.fillsTheBar ? 1 : 0);
        EXPECT_EQ(ended, c.fillsTheBar ? 0 : 1);

        // The second phase flies what is left and always ends the animation.
        popped = arrived = filled = ended = 0;
        // This works on the leftover that StartRun stored, so it has to follow StartRun on the
        // same component. With nothing left it still raises the end.
        run->RunPhaseTwo();
        Seconds(c.phaseTwo * WinPopUpStarsAnimationManager::StaggerFor(c.phaseTwo) +
                WinPopUpStarsAnimationManager::kFlightSeconds + 0.1);
        EXPECT_EQ(arrived, c.phaseTwo);
        EXPECT_EQ(filled, 0);
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(StarRunTest, EachStarPopsThenLandsOnTheBar) {
    engine::GameObject* to = Find("Canvas/To");
    // One star on an empty bar, looked at 0.5, 0.9, 1.6 and 1.9 s after the start.
    run->StartRun(1, 0, 100);
    Seconds(0.5);
    EXPECT_EQ(popped, 0);
    Seconds(0.4);
    EXPECT_EQ(popped, 1) << "full size at 0.8 s";
    EXPECT_EQ(arrived, 0);
    Seconds(0.7);
    // The star is found by name while it is still alive, since it reaches the bar a little before
    // its arrival is raised.
    engine::GameObject* star = Find("Canvas/Run/Star");
    ASSERT_NE(star, nullptr);
    const engine::Vec3 at = star->transform().position();
    const engine::Vec3 target = to->transform().position();
    EXPECT_LT(std::hypot(at.x - target.x, at.y - target.y), 5.0f) << "at the bar by 1.6 s";
    Seconds(0.3);
    EXPECT_EQ(arrived, 1);
    Frames(1);
    EXPECT_EQ(Find("Canvas/Run/Star"), nullptr) << "gone on arrival";
}

}  // namespace
}  // namespace rewardstest
