// Stars and faces that pop out, fly to a destination and remove themselves.
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "support/WidgetFixture.h"
#include "ui/animations/MoveToPositionAnimation.h"
#include "ui/animations/PopAnMoveToPositionAnimation.h"

namespace {

using engine::Vec3;
using widgets_test::ExpectNear;
// The animations draw their distance and tilt from the shared generator. A second generator with
// the same seed predicts those draws, so the tests can expect exact values.
constexpr std::uint64_t kSeed = 1234;

class FlyAnimation : public widgets_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::Random::Shared().Seed(kSeed);
        // 192 canvas units make one world unit: 384 / 192 = 2 and 768 / 192 = 4.
        destination = &Child("Counter", {384, 768});  // world (2, 4)
    }

    engine::GameObject* destination = nullptr;
    const Vec3 kDestination{2, 4, 0};
};

// Plays the pop for each direction and stops before the flight. The table gives the factors for
// the random distance: with a distance of 0.75, West takes the star from (1, -1) to (0.25, -0.25).
TEST_F(FlyAnimation, PopDirections) {
    struct Case {
        Direction direction;
        float x, y;  // the pop in units of the random distance
    };
    const std::vector<Case> cases{
        {Direction::North, 1, 1}, {Direction::NE, 0, -1}, {Direction::East, 0, 1},
        {Direction::SE, 0, 1},    {Direction::South, 1, 1}, {Direction::SW, 0, 1},
        {Direction::West, -1, 1}, {Direction::NW, 0, 1},  {Direction::NUllPosition, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        // Both generators restart from the same seed in every round, so a case does not depend on
        // how many numbers the earlier ones used.
        engine::Random replica(kSeed + static_cast<int>(c.direction));
        engine::Random::Shared().Seed(kSeed + static_cast<int>(c.direction));
        // The draws must come in the animation's own order, distance before tilt. Swapped, both
        // expected values would be wrong.
        const float a = replica.Range(0.5f, 1.0f);
        const float tilt = replica.Range(0.0f, 120.0f);

        engine::GameObject& star = Child("Star", {192, -192});  // world (1, -1)
        auto& fly = star.AddComponent<PopAnMoveToPositionAnimation>();
        fly.StartPopAndMoveAniamtion(*destination, 0.3f, c.direction);
        // The scale is zero as soon as the start call returns, before a frame has run, so the star
        // is not seen at full size first.
        EXPECT_EQ(star.transform().localScale(), (Vec3{0, 0, 0}));

        Frames(48);  // 0.8 s: popped
        const Vec3 popped{1 + c.x * a, -1 + c.y * a, 0};
        ExpectNear(star.transform().position(), popped);
        ExpectNear(star.transform().localScale(), {0.8f, 0.8f, 0.8f});
        EXPECT_NEAR(star.transform().localRotation(), tilt, 1e-3f);
        // 48 + 18 = 66 frames, which is 0.8 s of pop plus the 0.3 s delay: the last moment at the
        // popped position.
        Frames(18);  // 1.1 s: still waiting for its delay
        ExpectNear(star.transform().position(), popped);

        // Each star is removed in mid-animation, which leaves its pending tweens for the count at
        // the end of the test.
        engine::Destroy(&star);
        Frames(1);
    }
    Frames(1);  // a tween notices its target is gone on its next step
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(FlyAnimation, APopAndMoveEndsOnItsDestinationAndGoes) {
    engine::GameObject& star = Child("Star");
    // The reference lets the test ask whether the star still exists after it has removed itself,
    // when `star` may no longer be used.
    engine::Ref<engine::GameObject> ref = &star;
    int arrivals = 0;
    // The callback has to run before the removal, with the star on its target, upright again and
    // at scale 1.1.
    star.AddComponent<PopAnMoveToPositionAnimation>().StartPopAndMoveAniamtion(*destination, 0.3f, Direction::SE, [&] {
        ++arrivals;
        ASSERT_TRUE(ref.Alive());
        ExpectNear(ref->transform().position(), kDestination);
        ExpectNear(ref->transform().localScale(), {1.1f, 1.1f, 1.1f});
        EXPECT_NEAR(ref->transform().localRotation(), 0, 1e-3f);
    });
    Frames(114);  // 0.8 + 0.3 + 0.8 s: arrived
    ExpectNear(star.transform().position(), kDestination);
    // 114 + 11 = 125 frames, one short of the 126 that make 2.1 s. The star has been on its target
    // since 1.9 s, yet arriving alone neither calls back nor removes it.
    Frames(11);
    EXPECT_EQ(arrivals, 0);
    EXPECT_TRUE(ref.Alive());
    Frames(1);  // 2.1 s: the last tweens end
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(ref.Alive());
}

TEST_F(FlyAnimation, MoveToPositionRisesTiltsAndFlies) {
    engine::Random replica(kSeed);
    // This animation draws the tilt first and the distance second, the reverse of the pop above.
    const float tilt = replica.Range(0.0f, 120.0f);
    const float rise = replica.Range(0.5f, 1.0f);

    engine::GameObject& face = Child("HelpFace", {-192, 0});  // world (-1, 0)
    engine::Ref<engine::GameObject> ref = &face;
    auto& fly = face.AddComponent<MoveToPositionAnimation>();
    std::vector<std::string> calls;
    // A second way to hear of the end, besides the callback argument. It runs after that callback
    // and still before the object goes.
    fly.MoveToPositionAnimationCompleted = [&] {
        calls.push_back("completed");
        EXPECT_TRUE(ref.Alive());
    };
    // time 1.7, delay 0.5: d = 0.629; the flight runs 1.129..1.758, the
    // scale steps to 2.158, the tilt back 1.5..1.925.
    fly.MoveToPosition(*destination, 0.5f, 1.7f, [&] {
        calls.push_back("callback");
        ASSERT_TRUE(ref.Alive());
        ExpectNear(ref->transform().position(), kDestination);
        ExpectNear(ref->transform().localScale(), {0.8f, 0.8f, 0.8f});
        EXPECT_NEAR(ref->transform().localRotation(), 0, 1e-3f);
    });
    EXPECT_EQ(face.transform().localScale(), (Vec3{0, 0, 0}));

    Frames(48);  // 0.8 s
    // Only the height changes in the rise: x stays at -1 while y goes from 0 to the random
    // distance.
    ExpectNear(face.transform().position(), {-1, rise, 0});
    ExpectNear(face.transform().localScale(), {0.8f, 0.8f, 0.8f});
    EXPECT_NEAR(face.transform().localRotation(), tilt, 1e-3f);
    // 108 frames are 1.8 s, just after the flight ends at 1.758 s and before the scale steps end
    // at 2.158 s. The scale is above 0.8 here and back at 0.8 in the callback.
    Frames(60);  // 1.8 s: arrived, growing
    ExpectNear(face.transform().position(), kDestination);
    EXPECT_GT(face.transform().localScale().x, 0.8f);
    // The end at 2.158 s lies between frame 129 (2.150 s) and frame 130 (2.167 s), so one frame
    // separates no calls from both.
    Frames(21);  // 2.15 s
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "completed"}));
    EXPECT_FALSE(ref.Alive());
}

TEST_F(FlyAnimation, WithoutCallbacksTheObjectStillGoes) {
    engine::GameObject& face = Child("HelpFace");
    engine::Ref<engine::GameObject> ref = &face;
    // The delay comes before the time in the argument list. Neither the callback nor the completed
    // handler is set, and the animation must end and remove the object all the same.
    face.AddComponent<MoveToPositionAnimation>().MoveToPosition(*destination, 0, 1);
    App().StepSeconds(1.3);
    EXPECT_FALSE(ref.Alive());
}

TEST_F(FlyAnimation, AnObjectDestroyedInFlightCallsNothing) {
    engine::GameObject& star = Child("Star");
    int arrivals = 0;
    star.AddComponent<PopAnMoveToPositionAnimation>().StartPopAndMoveAniamtion(*destination, 0, Direction::East,
                                                                               [&] { ++arrivals; });
    // Half a second is still inside the 0.8 s pop, so the later steps are pending when the star is
    // destroyed.
    Frames(30);
    engine::Destroy(&star);
    // With a 0.3 s delay the whole run takes 2.1 s, so 3 s would be ample for a surviving tween to
    // reach the callback.
    App().StepSeconds(3);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

}  // namespace
