// The wheel widget: its pick by chance, where a spin stops, how it turns
// (duration, ease, whole turns, ticks), the pieces it draws, and the spins
// it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "WheelFixture.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/LogCapture.h"
#include "wheel/WheelGeometry.h"
#include "wheel/WheelPrizes.h"

namespace {

using namespace wheeltest;
using PelmorGames::PickerWheelUI::NormalisedAngle;
using PelmorGames::PickerWheelUI::PieceAtPointer;
using PelmorGames::PickerWheelUI::WheelAngles;
using PelmorGames::PickerWheelUI::WheelRandom;

// Chi-square critical values at p = 0.001, by degrees of freedom.
const std::map<int, double> kCritical{{1, 10.83}, {2, 13.82}, {3, 16.27}, {4, 18.47}, {5, 20.52}, {6, 22.46}, {7, 24.32}};

// The chances are relative weights and need not add up to 100. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct ChanceCase {
    const char* name;
    std::vector<float> chances;
};

class PickByWeight : public WheelTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(PickByWeight, FollowsTheChancesAndNeverPicksAPieceWithout) {
    const std::vector<float>& chances = GetParam().chances;
    WheelOfLuck& wheel = MakeWheel(chances);
    // Enough draws for the rarest piece as well: in the skewed case a chance of 1 in 502 still
    // expects about 40 hits, which the chi-square test needs to be meaningful.
    constexpr int kDraws = 20000;
    std::vector<int> seen(chances.size(), 0);
    for (int i = 0; i < kDraws; ++i) {
        const int pick = wheel.GetRandomPieceIndex();
        // These stop the test at once, since the pick is used as an index just below.
        ASSERT_GE(pick, 0);
        ASSERT_LT(pick, static_cast<int>(chances.size()));
        ++seen[static_cast<std::size_t>(pick)];
    }
    const double total = std::accumulate(chances.begin(), chances.end(), 0.0);
    double chiSquare = 0;
    int withChance = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        // Such a piece must never be seen at all. It also has to stay out of the sum, where its
        // expected count of 0 would be a divisor.
        if (chances[i] == 0) {
            EXPECT_EQ(seen[i], 0) << "piece " << i << " has no chance";
            continue;
        }
        ++withChance;
        // For {100, 100, 0} the total is 200, so each of the first two expects 10000 hits. Counts
        // of 10100 and 9900 would add 1 each, giving 2, well under the limit of 10.83.
        const double expected = kDraws * chances[i] / total;
        chiSquare += (seen[i] - expected) * (seen[i] - expected) / expected;
    }
    // The degrees of freedom are one less than the pieces with a chance. The table covers 1 to 7,
    // so a new case needs two to eight such pieces, or at() throws. The fixed seed makes the
    // result repeatable, but a new seed or a changed draw order could by bad luck exceed the limit
    // about once in a thousand.
    EXPECT_LT(chiSquare, kCritical.at(withChance - 1)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, PickByWeight,
    ::testing::Values(ChanceCase{"two_even_one_never", {100, 100, 0}}, ChanceCase{"six_even", {1, 1, 1, 1, 1, 1}},
                      ChanceCase{"skewed", {500, 1, 1}}, ChanceCase{"none_at_the_ends", {0, 30, 0, 70}},
                      ChanceCase{"the_games_wheel", {100, 90, 60, 80, 120, 40, 15, 35}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelTest, TheGamesWheelIsDrawnFromItsOwnPieces) {
    WheelOfLuck& wheel = MakeWheel(PelmorGames::PickerWheelUI::WheelPrizes::Pieces());
    // Equal sizes mean that no prize of the game has a zero chance and so could never be won.
    EXPECT_EQ(wheel.NonZeroChancesIndices().size(), wheel.wheelPieces.size());
    EXPECT_GT(wheel.AccumulatedWeight(), 0);
}

TEST_F(WheelTest, TheSameSeedDrawsTheSamePrizesAndAnotherSeedOthers) {
    WheelOfLuck& wheel = MakeWheel({10, 10, 10, 10, 10, 10, 10, 10});
    auto draw = [&wheel] {
        std::vector<int> picks;
        for (int i = 0; i < 40; ++i) picks.push_back(wheel.GetRandomPieceIndex());
        return picks;
    };
    WheelRandom::Seed(7);
    const auto first = draw();
    WheelRandom::Seed(7);
    EXPECT_EQ(draw(), first);
    WheelRandom::Seed(8);
    // Forty picks among eight equal pieces practically cannot match by accident.
    EXPECT_NE(draw(), first);
}

TEST_F(WheelTest, ReseedingTheGamesOtherRandomnessLeavesThePrizesAlone) {
    // The prizes come from a generator of their own, not from the one the
    // table colours and animations draw from.
    WheelOfLuck& wheel = MakeWheel({10, 10, 10, 10, 10, 10});
    WheelRandom::Seed(11);
    std::vector<int> first;
    for (int i = 0; i < 30; ++i) first.push_back(wheel.GetRandomPieceIndex());
    WheelRandom::Seed(11);
    std::vector<int> again;
    for (int i = 0; i < 30; ++i) {
        // A different shared seed goes in before each draw, so a pick that took anything from that
        // generator would break the sequence.
        engine::Random::Shared().Seed(static_cast<std::uint64_t>(i));
        again.push_back(wheel.GetRandomPieceIndex());
    }
    EXPECT_EQ(again, first);
}

// --- where a spin stops ---

class StopsUnderThePointer : public WheelTest, public ::testing::WithParamInterface<int> {};

// The wheel is not rebuilt between pieces, so each spin starts from where the last one stopped and
// the landing must not depend on a start at zero.
TEST_P(StopsUnderThePointer, EveryPieceAfterAtLeastTwoWholeTurns) {
    const int count = GetParam();
    WheelOfLuck& wheel = MakeWheel(std::vector<float>(static_cast<std::size_t>(count), 100.0f));
    const WheelAngles angles = WheelAngles::ForCount(count);
    for (int index = 0; index < count; ++index) {
        std::vector<int> ended;
        wheel.OnSpinEnd([&ended](const WheelPiece& piece) { ended.push_back(piece.Index); });
        // The start is wrapped but the stop z is not, so their difference still holds the whole
        // turns. Clockwise turning lowers the angle, hence before minus z.
        const float before = NormalisedAngle(DiscAngle(wheel));
        ASSERT_TRUE(wheel.Spin(index));
        // The extra tenth of a second carries the wheel past its last frame.
        Seconds(wheel.spinDuration + 0.1);
        ASSERT_FALSE(wheel.IsSpinning());
        ASSERT_EQ(ended, std::vector<int>{index}) << count << " pieces";
        const float z = DiscAngle(wheel);
        EXPECT_EQ(PieceAtPointer(z, count), index) << count << " pieces, stopped at " << z;
        // Within the landing margin, so never on a separator.
        float off = std::fabs(NormalisedAngle(z) - angles.pieceAngle * static_cast<float>(index));
        // Takes the shorter way round the circle: for piece 0 a stop at 350 degrees is first 350
        // off, then 10.
        off = std::min(off, 360.0f - off);
        EXPECT_LE(off, angles.halfPieceAngleWithPaddings + 0.01f);
        EXPECT_GE(before - z, 2 * 360.0f) << "turned clockwise by whole turns";
    }
}

// Two and twelve are the fewest and the most pieces the wheel accepts; seven does not divide 360
// evenly.
INSTANTIATE_TEST_SUITE_P(Wheel, StopsUnderThePointer, ::testing::Values(2, 3, 6, 7, 8, 12));

TEST_F(WheelTest, SixPiecesPieceTwoStopsBetween97And142Degrees) {
    WheelOfLuck& wheel = MakeWheel(std::vector<float>(6, 100.0f));
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(wheel.Spin(2));
        Seconds(wheel.spinDuration + 0.1);
        const float z = NormalisedAngle(DiscAngle(wheel));
        // Six pieces take 60 degrees each, so piece two is centred on 120, and the margin of 22.5
        // on either side gives 97.5 to 142.5. The 0.01 allows for float rounding.
        EXPECT_GE(z, 97.5f - 0.01f);
        EXPECT_LE(z, 142.5f + 0.01f);
    }
}

TEST_F(WheelTest, APieceWithoutChanceAskedForLandsOnOneWithChance) {
    WheelOfLuck& wheel = MakeWheel({100, 100, 0});
    std::vector<int> ended;
    wheel.OnSpinEnd([&ended](const WheelPiece& piece) { ended.push_back(piece.Index); });
    for (int round = 0; round < 12; ++round) {
        // The request is accepted, not refused: the wheel picks another piece itself, and the end
        // callback reports that one.
        ASSERT_TRUE(wheel.Spin(2));
        Seconds(wheel.spinDuration + 0.1);
        // The reported piece and the one under the pointer must agree, or the player would be paid
        // a prize other than the one shown.
        EXPECT_EQ(PieceAtPointer(DiscAngle(wheel), 3), ended.back());
    }
    ASSERT_EQ(ended.size(), 12u);
    for (int index : ended) EXPECT_NE(index, 2);
}

TEST_F(WheelTest, AllChancesZeroIsReportedAndSpinsGoWhereAsked) {
    // Capturing has to begin before the wheel is made, because the error is logged while it is
    // being set up.
    testsupport::LogCapture log;
    WheelOfLuck& wheel = MakeWheel({0, 0, 0, 0});
    EXPECT_TRUE(log.Has("You can't set all pieces chance to zero", engine::LogLevel::Error));
    // With nothing to draw from, the pick falls back to the first piece.
    EXPECT_EQ(wheel.GetRandomPieceIndex(), 0);
    std::vector<int> ended;
    wheel.OnSpinEnd([&ended](const WheelPiece& piece) { ended.push_back(piece.Index); });
    // Unlike the case above, there is no piece with a chance to move to, so the wheel keeps to the
    // one asked for.
    ASSERT_TRUE(wheel.Spin(3));
    Seconds(wheel.spinDuration + 0.1);
    EXPECT_EQ(ended, std::vector<int>{3});
}

// --- how it turns ---

TEST_F(WheelTest, ASpinTakesItsDurationEasedInAndOut) {
    WheelOfLuck& wheel = MakeWheel(std::vector<float>(8, 100.0f));
    int starts = 0;
    wheel.OnSpinStart([&starts] { ++starts; });
    const float from = NormalisedAngle(DiscAngle(wheel));
    ASSERT_TRUE(wheel.Spin(5));
    // The start callback has run before Spin returns, with no frame in between.
    EXPECT_EQ(starts, 1);
    // Slow at first: after a tenth of the time, far less than a tenth of the way.
    Seconds(wheel.spinDuration * 0.1);
    const float early = DiscAngle(wheel);
    Seconds(wheel.spinDuration * 0.4);
    const float middle = DiscAngle(wheel);
    // The three waits add up to the full duration less 0.1 seconds, and the next 0.2 takes the
    // wheel past its end.
    Seconds(wheel.spinDuration * 0.5 - 0.1);
    EXPECT_TRUE(wheel.IsSpinning()) << "still turning just before its end";
    Seconds(0.2);
    EXPECT_FALSE(wheel.IsSpinning());
    const float to = DiscAngle(wheel);
    // An in-out quart has covered 8 * 0.1^4 = 0.0008 of the way after a tenth of the time, far
    // below the 1% allowed; a steady turn would be at 10%.
    EXPECT_LT(std::fabs(early - from), std::fabs(to - from) * 0.01f);
    // In-out quart is symmetric: halfway in time is halfway in angle.
    EXPECT_NEAR(middle, (from + to) / 2, std::fabs(to - from) * 0.02f);
}

TEST_F(WheelTest, ASecondSpinWhileTurningIsIgnored) {
    WheelOfLuck& wheel = MakeWheel(std::vector<float>(6, 100.0f));
    int starts = 0, ends = 0;
    wheel.OnSpinStart([&starts] { ++starts; });
    wheel.OnSpinEnd([&ends](const WheelPiece&) { ++ends; });
    ASSERT_TRUE(wheel.Spin(1));
    Seconds(1);
    // Both ways of asking are tried in mid-spin, with an index and without. Neither may raise a
    // second start or change the target.
    EXPECT_FALSE(wheel.Spin(4));
    wheel.Spin();
    // Waits longer than a whole spin, so a second one that had wrongly begun would also have ended
    // and been counted.
    Seconds(wheel.spinDuration + 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(PieceAtPointer(DiscAngle(wheel), 6), 1);
}

TEST_F(WheelTest, TicksOncePerPiecePassingThePointer) {
    WheelOfLuck& wheel = MakeWheel(std::vector<float>(8, 100.0f));
    int ticks = 0;
    wheel.OnTick([&ticks] { ++ticks; });
    const float from = NormalisedAngle(DiscAngle(wheel));
    ASSERT_TRUE(wheel.Spin(3));
    Seconds(wheel.spinDuration + 0.1);
    // Eight pieces take 45 degrees each, so a turn of 720 degrees passes 16 of them and between 12
    // and 17 ticks are accepted.
    const float passed = std::fabs(DiscAngle(wheel) - from) / wheel.Angles().pieceAngle;
    // A frame's overshoot past half a piece is not carried over, so a fast
    // wheel ticks a little less often than pieces pass; never more often.
    EXPECT_LE(ticks, passed + 1);
    EXPECT_GE(ticks, passed * 0.75f);
}

TEST_F(WheelTest, FinishingASpinAtOnceStopsItWhereItWouldHave) {
    WheelOfLuck& wheel = MakeWheel(std::vector<float>(6, 100.0f));
    std::vector<int> ended;
    wheel.OnSpinEnd([&ended](const WheelPiece& piece) { ended.push_back(piece.Index); });
    ASSERT_TRUE(wheel.Spin(4));
    Seconds(0.5);
    // Called well before the end: the disc jumps to its target and the end callback runs inside
    // this call, without another frame.
    wheel.FinishSpin();
    EXPECT_EQ(ended, std::vector<int>{4});
    EXPECT_EQ(PieceAtPointer(DiscAngle(wheel), 6), 4);
    wheel.FinishSpin();  // nothing runs now
    EXPECT_EQ(ended.size(), 1u);
}

// --- refused spins ---

class RefusedIndex : public WheelTest, public ::testing::WithParamInterface<int> {};

TEST_P(RefusedIndex, IsLoggedAndStartsNothing) {
    WheelOfLuck& wheel = MakeWheel({100, 100, 100, 100});
    int starts = 0;
    wheel.OnSpinStart([&starts] { ++starts; });
    // Created after the wheel, so only a message from the refused spin can match.
    testsupport::LogCapture log;
    EXPECT_FALSE(wheel.Spin(GetParam()));
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(log.Has("no piece", engine::LogLevel::Error));
    // The wheel is still usable.
    EXPECT_TRUE(wheel.Spin(1));
}

// One below the first index, the first past the end of four pieces, and one far outside.
INSTANTIATE_TEST_SUITE_P(Wheel, RefusedIndex, ::testing::Values(-1, 4, 1000));

TEST_F(WheelTest, AWheelWithoutPiecesRefusesToSpin) {
    // Starts before the wheel is built, so the message is found whether building or spinning logs
    // it.
    testsupport::LogCapture log;
    WheelOfLuck& wheel = MakeWheel(std::vector<float>{});
    EXPECT_EQ(wheel.GetRandomPieceIndex(), 0);
    EXPECT_FALSE(wheel.Spin(0));
    EXPECT_TRUE(log.Has("pieces length must be between 2 and 12", engine::LogLevel::Error));
}

TEST_F(WheelTest, ANegativeChanceCountsAsNone) {
    WheelOfLuck& wheel = MakeWheel({-50, 100});
    // The first piece's -50 must neither win a draw nor lower the total weight in a way that lets
    // a pick miss the second piece.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(wheel.GetRandomPieceIndex(), 1);
    // The list holds positions in wheelPieces, not a fresh numbering, so the one remaining entry
    // is 1.
    EXPECT_EQ(wheel.NonZeroChancesIndices(), std::vector<std::int32_t>{1});
}

// --- what it draws ---

struct DrawCase {
    int count;
    float pieceAngle;
    engine::Vec2 bodySize;
};

class DrawnPieces : public WheelTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawnPieces, EachPieceAtItsAngleWithItsAmount) {
    const DrawCase c = GetParam();
    WheelOfLuck& wheel = MakeWheel(std::vector<float>(static_cast<std::size_t>(c.count), 100.0f));
    EXPECT_FLOAT_EQ(wheel.Angles().pieceAngle, c.pieceAngle);
    engine::GameObject* pieces = wheel.wheelPiecesParent.Get();
    ASSERT_NE(pieces, nullptr);
    // Both counts stop the test when wrong, since the loop below reaches children by index. There
    // is one separator line for each piece.
    ASSERT_EQ(pieces->ChildCount(), static_cast<std::size_t>(c.count));
    ASSERT_EQ(wheel.linesParent->ChildCount(), static_cast<std::size_t>(c.count));
    for (int i = 0; i < c.count; ++i) {
        engine::GameObject* body = pieces->Child(static_cast<std::size_t>(i))->FindChild(WheelOfLuck::kBodyName);
        ASSERT_NE(body, nullptr);
        // Turned clockwise by its place (the transform's angle is counter-clockwise).
        EXPECT_NEAR(NormalisedAngle(-body->transform().localRotation()), c.pieceAngle * i, 0.01f);
        EXPECT_NEAR(body->transform().sizeDelta().x, c.bodySize.x, 0.01f);
        EXPECT_NEAR(body->transform().sizeDelta().y, c.bodySize.y, 0.01f);
        EXPECT_EQ(body->FindChild(WheelOfLuck::kAmountName)->GetComponent<engine::Label>()->text(),
                  "+" + std::to_string(i));
        EXPECT_FALSE(body->FindChild(WheelOfLuck::kLabelName)->activeSelf()) << "labels are off";
        // The body's centre lies on the ray of its angle, clockwise from the top.
        const engine::Vec2 p = body->transform().anchoredPosition();
        // With x as the first argument of atan2 the angle is 0 straight up and grows clockwise, so
        // a body directly to the right gives 90.
        const float clockwise = NormalisedAngle(std::atan2(p.x, p.y) * 180.0f / 3.14159265f);
        // The small shift keeps the first piece from failing at the wrap: 359.995 becomes 0.005,
        // which compares well with 0.01, where unshifted it would be almost 360 away from 0.
        EXPECT_NEAR(std::fmod(clockwise + 0.01f, 360.0f), std::fmod(c.pieceAngle * i + 0.01f, 360.0f), 0.05f);
        const engine::GameObject* line = wheel.linesParent->Child(static_cast<std::size_t>(i));
        // Separators stand half a piece further on than the bodies: with twelve pieces the first
        // is at 15 degrees.
        EXPECT_NEAR(NormalisedAngle(-line->transform().localRotation()), c.pieceAngle * (i + 0.5f), 0.01f);
    }
}

// Seven pieces expect 51 degrees, not 51.43, as the angle is in whole degrees. Body sizes shrink
// evenly from two pieces to twelve: seven is halfway, (7 - 2) / (12 - 2) = 0.5, so the width is
// (144 + 81) / 2 = 112.5.
INSTANTIATE_TEST_SUITE_P(Wheel, DrawnPieces,
                         ::testing::Values(DrawCase{2, 180, {144, 213}}, DrawCase{7, 51, {112.5f, 179.5f}},
                                           DrawCase{12, 30, {81, 146}}));

// Builds its own scene because MakeWheel sets nothing but the pieces, and the label flag and size
// have to be in place before the first frame.
TEST_F(WheelTest, ShowsLabelsWhenAskedAndScalesTheWheel) {
    engine::Ref<WheelOfLuck> made;
    engine::SceneManager::Instance().Register("WheelLabels", [&made](engine::Scene& scene) {
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        WheelOfLuck& wheel = PelmorGames::PickerWheelUI::wheellayout::BuildWheelOfLuck(canvas);
        wheel.wheelPieces = PiecesWithChances({1, 1, 1});
        wheel.showPiecesLabels = true;
        wheel.wheelSize = 1.25f;
        made = &wheel;
    });
    engine::SceneManager::Instance().LoadSceneNow("WheelLabels");
    Frame();
    ASSERT_TRUE(made);
    engine::GameObject* body = made->wheelPiecesParent->Child(1)->FindChild(WheelOfLuck::kBodyName);
    engine::GameObject* label = body->FindChild(WheelOfLuck::kLabelName);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(label->GetComponent<engine::Label>()->text(), "P1");
    EXPECT_FLOAT_EQ(made->PickerWheelTransform->transform().localScale().x, 1.25f);
    // The size applies to the plane of the screen only; depth keeps its scale of 1.
    EXPECT_FLOAT_EQ(made->PickerWheelTransform->transform().localScale().z, 1.0f);
}

}  // namespace
