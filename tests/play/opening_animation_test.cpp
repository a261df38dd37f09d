// The opening: the open sound, the scene's objects growing in together over
// 1 s, and OpenAnimationCompleted once, 1 s after the scene starts.
#include <gtest/gtest.h>

#include <vector>

#include "SequenceFixture.h"
#include "play/OpeniningAnimation.h"

namespace sequencetest {
namespace {

// Runs an OpeniningAnimation frame by frame and checks how its objects scale up and when
// OpenAnimationCompleted arrives. SetUp loads a level, adds a second object to animate and records
// the frame number of each completion event. A test adds the component, runs one frame for its
// Start and measures from there.
class OpeningTest : public SequenceTest {
protected:
    void SetUp() override {
        SequenceTest::SetUp();
        Load(WordsLevel());
        header = &scene.canvas->AddChild("Header");
        // Frame numbers are whole, so the delay can be compared exactly, without a tolerance for
        // rounding in seconds.
        events.Add(EventManager::OpenAnimationCompleted, [this] { completedAt.push_back(engine::Time::frameCount()); });
    }
    // Call this before running the frame that starts the component, so that the list is filled in
    // by the time Start uses it.
    OpeniningAnimation& AddOpening(std::vector<engine::Ref<engine::GameObject>> objects) {
        OpeniningAnimation& opening = scene.canvas->AddComponent<OpeniningAnimation>();
        opening.objectsToPopIn = std::move(objects);
        return opening;
    }
    static float Scale(const engine::GameObject& o) { return o.transform().localScale().x; }

    engine::GameObject* header = nullptr;
    engine::Subscriptions events;
    std::vector<std::int64_t> completedAt;
};

TEST_F(OpeningTest, ObjectsGrowTogetherAndTheEventFollowsOneSecondAfterTheStart) {
    AddOpening({scene.grid, header});
    // Drops sounds already playing, so that the count after Start covers the opening alone.
    Quiet();
    Frames(1);  // the scene's Start
    const std::int64_t started = engine::Time::frameCount();
    EXPECT_EQ(Sounding(SoundManager::Effect::OpenPopup), 1);
    EXPECT_LT(Scale(*scene.grid), 0.01f);
    EXPECT_EQ(Scale(*scene.grid), Scale(*header)) << "all start together";

    // The Start frame already moved the tween by one step, so 29 more make 30 of 60.
    Frames(29);  // 0.5 s of the tween: in-out cubic is half way
    EXPECT_NEAR(Scale(*scene.grid), 0.5f, 1e-3f);
    EXPECT_NEAR(Scale(*header), 0.5f, 1e-3f);
    Frames(29);
    EXPECT_LT(Scale(*header), 1.0f);
    Frames(1);  // the tween, which moved in the Start frame already, has landed
    EXPECT_FLOAT_EQ(Scale(*scene.grid), 1.0f);
    EXPECT_FLOAT_EQ(Scale(*header), 1.0f);
    EXPECT_TRUE(completedAt.empty());
    // This is frame 29 + 29 + 1 + 1 = 60 after Start, one frame later than the tween's landing.
    Frames(1);
    ASSERT_EQ(completedAt.size(), 1u);
    EXPECT_EQ(completedAt[0] - started, ToFrames(1.0));

    Frames(120);
    EXPECT_EQ(completedAt.size(), 1u) << "once per scene start";
}

TEST_F(OpeningTest, ObjectsGoneBeforeTheStartAreSkippedAndTheEventStillComes) {
    engine::GameObject& doomed = scene.canvas->AddChild("Doomed");
    AddOpening({&doomed, header, nullptr});
    // Destroyed after being listed but before Start, so the component meets a dead reference as
    // well as the plain null.
    engine::DestroyImmediate(&doomed);
    Frames(1);
    EXPECT_LT(Scale(*header), 0.01f);
    Frames(ToFrames(1.0));
    EXPECT_EQ(completedAt.size(), 1u);
    EXPECT_FLOAT_EQ(Scale(*header), 1.0f);
}

TEST_F(OpeningTest, WithNothingToShowTheEventStillComesAfterOneSecond) {
    AddOpening({});
    Frames(1);
    const std::int64_t started = engine::Time::frameCount();
    Frames(ToFrames(1.0));
    ASSERT_EQ(completedAt.size(), 1u);
    EXPECT_EQ(completedAt[0] - started, ToFrames(1.0));
}

}  // namespace
}  // namespace sequencetest
