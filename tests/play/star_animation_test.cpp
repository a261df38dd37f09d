// The stars of a found word: their pop direction, their departures one after
// the other, their arrival at the counter, the word's full completion and the
// counter's sparkle at each landing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "SequenceFixture.h"
#include "engine/core/Math.h"
#include "support/LogCapture.h"

namespace sequencetest {
namespace {

// One simulated frame, a sixtieth of a second. The time tolerances below are fractions or
// multiples of it, so changing the step changes how strict they are.
constexpr double kFrame = 1.0 / 60;
// Tween timelines add up frame times in floats: they may end a frame late.
constexpr double kTweenSlack = kFrame * 1.01;

// Measures in the board's plane: z is left out, so a star drawn in front of its letter still
// counts as being on it.
float Distance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class StarAnimationTest : public SequenceTest {
protected:
    void SetUp() override {
        SequenceTest::SetUp();
        LoadLevel();
    }
};

// One word laid on the board. The four numbers in `word` are start row, start column, row step and
// column step, so {4, 3, 0, -1} starts in row 4, column 3 and runs left.
struct DirectionCase {
    const char* name;
    PlacedWord word;
    Direction expected;
};

class PopDirection : public StarAnimationTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(PopDirection, FollowsTheWordsPlaceOnTheBoard) {
    const LevelWord word = MakeWord(GetParam().word);
    const auto cells = scene.utility->GetGameobjectForWord(word);
    // The direction is worked out from these cells together with the word, so a missing cell stops
    // the test here rather than giving a misleading direction.
    ASSERT_EQ(cells.size(), word.CoordinatesdInGrid.size());
    EXPECT_EQ(stars->GetAnimationDirectionBasedOnWordPosition(cells, word), GetParam().expected);
}

// A word lying along the top row, the bottom row or the last column gets that edge's direction
// whichever way it is spelled. Elsewhere the stars follow the spelling. Touching an edge is not
// enough: AGMR steps from (1,0) to (4,3), ends on the bottom row and still gives SE. A single
// letter has a step of (0,0), hence no direction.
INSTANTIATE_TEST_SUITE_P(
    Words, PopDirection,
    ::testing::Values(DirectionCase{"TopRow", {"WORD", 0, 0, 0, 1, WordStatus::Visibile}, Direction::NE},
                      DirectionCase{"TopRowBackwards", {"DROW", 0, 3, 0, -1, WordStatus::Visibile}, Direction::NE},
                      DirectionCase{"BottomRow", {"STAR", 4, 0, 0, 1, WordStatus::Visibile}, Direction::East},
                      DirectionCase{"BottomRowBackwards", {"RATS", 4, 3, 0, -1, WordStatus::Visibile}, Direction::East},
                      DirectionCase{"LastColumn", {"SEJO", 0, 4, 1, 0, WordStatus::Visibile}, Direction::West},
                      DirectionCase{"LastColumnUp", {"XONJ", 4, 4, -1, 0, WordStatus::Visibile}, Direction::West},
                      DirectionCase{"DiagonalDownRight", {"AGMR", 1, 0, 1, 1, WordStatus::Visibile}, Direction::SE},
                      DirectionCase{"DiagonalUpLeft", {"RMGA", 4, 3, -1, -1, WordStatus::Visibile}, Direction::NW},
                      DirectionCase{"Column", {"CHMA", 1, 2, 1, 0, WordStatus::Visibile}, Direction::South},
                      DirectionCase{"Row", {"IHGF", 2, 3, 0, -1, WordStatus::Visibile}, Direction::West},
                      DirectionCase{"OneLetterInside", {"G", 2, 1, 0, 0, WordStatus::Visibile}, Direction::NUllPosition}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one four-letter word from find to landing. Star i waits 0.15 x i seconds after its pop,
// so the last lands at 1.8 + 0.45 = 2.25 s, while the word itself completes at 0.8 s, before any
// star has left.
TEST_F(StarAnimationTest, FourLettersLeaveOneAfterTheOtherAndLandOnTheCounter) {
    const LevelWord word = Word("AGMR");
    std::vector<double> landings, fullCompletions;
    auto landed = stars->ListenToSingleObjectCompleted([&] { landings.push_back(Now()); });
    auto complete = stars->ListenToWordFullyCompleted([&] { fullCompletions.push_back(Now()); });

    const double found = Now();
    Find("AGMR");
    const auto flying = FlyingStars();
    ASSERT_EQ(flying.size(), 4u);
    // Star i is compared with letter i, so this also requires FlyingStars() to list the stars in
    // the word's letter order.
    for (std::size_t i = 0; i < flying.size(); ++i) {
        const engine::Vec2 c = word.CoordinatesdInGrid[i];
        const engine::Vec3 cell = scene.CellObject(int(c.x), int(c.y)).transform().position();
        EXPECT_LT(Distance(flying[i]->transform().position(), cell), 1e-4f) << "star " << i << " starts on its letter";
        EXPECT_EQ(flying[i]->Name(), "FlyingStar");
    }

    // Each star pops for 0.8 s, waits its delay, then leaves: record when each starts to move again.
    Seconds(0.8);
    // The position after the pop, not the letter's cell, is where the flight begins. Measuring
    // from the cell would count the pop itself as a departure.
    std::vector<engine::Vec3> popped;
    for (const auto& s : flying) popped.push_back(s->transform().position());
    std::vector<double> departures(flying.size(), -1);
    // A star is destroyed when it arrives, so its last seen position is kept here for the check
    // against the counter.
    std::vector<engine::Vec3> last(popped);
    const engine::Vec3 target = counter->transform().position();
    // Three seconds outlast the latest landing at 2.25 s, so every departure and landing is
    // recorded before the checks.
    while (Now() - found < 3.0) {
        Frames(1);
        for (std::size_t i = 0; i < flying.size(); ++i) {
            // The handle yields null once its star is destroyed. Without this test the loop would
            // use a removed object after the first landing.
            if (engine::GameObject* s = flying[i].Get()) {
                last[i] = s->transform().position();
                // Gone 1% of its way: the same moment of every star's own flight.
                const float journey = Distance(popped[i], target);
                // The -1 marks a star that has not left yet, so the first frame past the threshold
                // is kept and later ones don't overwrite it.
                if (departures[i] < 0 && Distance(last[i], popped[i]) > 0.01f * journey) departures[i] = Now() - found;
            }
        }
    }

    const std::vector<double> delays{0, 0.15, 0.30, 0.45};
    ASSERT_EQ(landings.size(), 4u);
    for (std::size_t i = 0; i < delays.size(); ++i) {
        SCOPED_TRACE("star " + std::to_string(i));
        // The flight starts at 0.8 s + delay: in-out quint covers 1% of the way
        // in 0.8 x (0.01 / 16)^(1/5) = 0.182 s.
        EXPECT_NEAR(departures[i] - departures[0], delays[i], kTweenSlack);
        // For star 2 this is 0.8 + 0.30 + 0.182 = 1.282 s. The threshold is noticed at a frame's
        // end, hence a wider tolerance than for the gaps between stars.
        EXPECT_NEAR(departures[i], 0.8 + delays[i] + 0.8 * std::pow(0.01 / 16, 0.2), 1.5 * kFrame);
        // Flight 0.8 s and a last swell of 0.2 s.
        EXPECT_NEAR(landings[i] - found, 1.8 + delays[i], kTweenSlack);
        // The last swell happens at the counter, so frames pass with the star already in place
        // before it is removed. That lets the loop see it there.
        EXPECT_LT(Distance(last[i], target), 1e-3f) << "ends at the counter";
        EXPECT_EQ(flying[i].Get(), nullptr) << "removed on arrival";
    }
    ASSERT_EQ(fullCompletions.size(), 1u);
    // Four letters give 4 x 0.15 + 0.2 = 0.8 s. That equals the pop's length by coincidence; a
    // three-letter word completes at 0.65 s.
    EXPECT_NEAR(fullCompletions[0] - found, 0.8, kFrame / 2);
}

struct CompletionCase {
    const char* word;
    double seconds;  // 0.15 per letter + 0.2
};

class FullCompletion : public StarAnimationTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(FullCompletion, ComesAfterTheLettersDelaysWithoutWaitingForTheStars) {
    int completions = 0, landings = 0;
    auto complete = stars->ListenToWordFullyCompleted([&] { ++completions; });
    auto landed = stars->ListenToSingleObjectCompleted([&] { ++landings; });
    Find(GetParam().word);
    // Stopping just short of the time and then running one frame pins the completion to that
    // single frame, neither earlier nor later.
    JustBefore(GetParam().seconds);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(landings, 0) << "the stars are still flying";
    // Runs past the last landing to show that the arriving stars do not complete the word a second
    // time.
    Seconds(3);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Lengths, FullCompletion,
                         ::testing::Values(CompletionCase{"BGL", 0.65}, CompletionCase{"AGMR", 0.8}),
                         [](const auto& info) { return std::string(info.param.word); });

TEST_F(StarAnimationTest, OverlappingWordsEachSendTheirStars) {
    int landings = 0, completions = 0;
    auto landed = stars->ListenToSingleObjectCompleted([&] { ++landings; });
    auto complete = stars->ListenToWordFullyCompleted([&] { ++completions; });
    Find("WORD");
    // WORD's stars are still popping when BGL is found, so the second word must neither replace
    // nor restart the first one's: 4 + 3 = 7 stars are in the air together.
    Seconds(0.1);
    Find("BGL");
    EXPECT_EQ(FlyingStars().size(), 7u);
    Seconds(3);
    EXPECT_EQ(landings, 7);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(FlyingStars().empty());
}

TEST_F(StarAnimationTest, EveryLandingSparklesAtTheCounter) {
    engine::ParticleBurst* burst = particles->emitter();
    ASSERT_NE(burst, nullptr);
    EXPECT_LT(Distance(burst->transform().position(), counter->transform().position()), 1e-4f);
    std::vector<int> aliveAtLanding;
    // Subscribed after the emitter: sees the burst the landing made.
    auto landed = stars->ListenToSingleObjectCompleted([&] {
        aliveAtLanding.push_back(burst->particleCount());
        // Landings come 0.15 s apart. Emptying the burst after each reading keeps one landing's
        // particles out of the next count.
        burst->Stop(true);
    });
    Find("STAR");
    EXPECT_EQ(burst->particleCount(), 0);
    Seconds(3);
    // Four landings, each with exactly one full burst.
    EXPECT_EQ(aliveAtLanding, std::vector<int>(4, burst->burstCount));
}

TEST_F(StarAnimationTest, WithoutACounterTheWordStillCompletes) {
    testsupport::LogCapture log;
    // With no place to fly to, no star is made, but the word's completion is timed separately and
    // still comes at 4 x 0.15 + 0.2 = 0.8 s.
    stars->finalAniamtionPosition = nullptr;
    int completions = 0;
    auto complete = stars->ListenToWordFullyCompleted([&] { ++completions; });
    Find("WORD");
    EXPECT_TRUE(FlyingStars().empty());
    EXPECT_TRUE(log.Contains("no target"));
    Seconds(0.8);
    EXPECT_EQ(completions, 1);
}

TEST_F(StarAnimationTest, AnUnknownStarTemplateIsReportedAndTheWordStillCompletes) {
    testsupport::LogCapture log;
    stars->_animationPrefab = "Play/NoSuchStar";
    int completions = 0;
    auto complete = stars->ListenToWordFullyCompleted([&] { ++completions; });
    Find("WORD");
    EXPECT_TRUE(FlyingStars().empty());
    EXPECT_TRUE(log.Contains("Play/NoSuchStar"));
    Seconds(0.8);
    EXPECT_EQ(completions, 1);
}

TEST_F(StarAnimationTest, ADisabledManagerIgnoresFinds) {
    stars->SetEnabled(false);
    Find("WORD");
    EXPECT_TRUE(FlyingStars().empty());
}

TEST_F(StarAnimationTest, AListenerOutlivingTheManagerLetsGoSafely) {
    int landings = 0;
    auto landed = stars->ListenToSingleObjectCompleted([&] { ++landings; });
    EXPECT_TRUE(landed.Active());
    // Destroys the manager while `landed` still holds its subscription, the reverse of the usual
    // order. The handle must notice this by itself.
    engine::DestroyImmediate(&stars->gameObject());
    landed.Reset();  // the manager and its lists are gone: nothing to unsubscribe from
    EXPECT_FALSE(landed.Active());
}

}  // namespace
}  // namespace sequencetest
