/*
 * Follows a found word from the game event to the shake asked of the window backend, and checks on
 * the way the stored switch, the enabled state of the manager and the values a request may carry.
 * The VibrationTest fixture puts a VibrationManager into an empty scene, raises the event and
 * reads what a ShakeRecorder heard on engine::Haptics::shakeRequested. HapticsTest leaves the
 * scene out and calls RequestShake() itself, once per row of a table. A recorder hears what is
 * raised during its life, so it has to exist before the event or request under test.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "audio/DesktopVibration.h"
#include "audio/VibrationManager.h"
#include "engine/platform/Haptics.h"
#include "engine/storage/Preferences.h"
#include "events/EventManager.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

struct Shake {
    float seconds;
    float strength;
};

// Records the shakes asked of the window backend while it lives.
class ShakeRecorder {
public:
    ShakeRecorder()
        : subscription_(engine::Haptics::shakeRequested,
                        [this](float seconds, float strength) { shakes_.push_back({seconds, strength}); }) {}
    const std::vector<Shake>& Shakes() const { return shakes_; }

private:
    std::vector<Shake> shakes_;
    // Declared after shakes_ so that it is built last and destroyed first; the callback writes to
    // shakes_ through this and must not be reachable once the vector is gone.
    engine::Subscription subscription_;
};

class VibrationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::Shared().DeleteAll();
        EmptyScene();
        // The scene's object holds the component; manager_ is a plain pointer that dangles once
        // that object is destroyed.
        manager_ = &Scenes().ActiveScene()->CreateObject("Vibration").AddComponent<VibrationManager>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Preferences::Shared().DeleteAll();
    }
    static void FindAWord() { EventManager::CallUserDidFoundWord(LevelWord{}); }

    VibrationManager* manager_ = nullptr;
    ShakeRecorder recorder_;
};

TEST_F(VibrationTest, AFoundWordGivesOneShortGentleShakeWhenSwitchedOn) {
    engine::Preferences::Shared().SetInt("switchVibration", 1);
    testsupport::LogCapture log(engine::LogLevel::Debug);
    FindAWord();
    ASSERT_EQ(recorder_.Shakes().size(), 1u);
    EXPECT_FLOAT_EQ(recorder_.Shakes()[0].seconds, 0.1f);
    EXPECT_GT(recorder_.Shakes()[0].strength, 0.0f);
    EXPECT_LE(recorder_.Shakes()[0].strength, 0.5f) << "a gentle shake";
    EXPECT_TRUE(log.Contains("Vibro"));
    EXPECT_TRUE(log.Contains("vibration: 100 ms"));
}

TEST_F(VibrationTest, OnlyAStoredOneSwitchesItOn) {
    // The empty value comes first because the loop stores values and does not delete them: later
    // on there would be no unset key left to test. Shakes are not cleared between rounds either,
    // so one wrong shake also fails the rounds after it.
    for (std::optional<int> stored : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{2},
                                      std::optional<int>{-1}}) {
        if (stored) engine::Preferences::Shared().SetInt("switchVibration", *stored);
        FindAWord();
        EXPECT_TRUE(recorder_.Shakes().empty()) << "stored " << (stored ? std::to_string(*stored) : "nothing");
    }
}

TEST_F(VibrationTest, ListensOnlyWhileEnabled) {
    engine::Preferences::Shared().SetInt("switchVibration", 1);
    manager_->SetEnabled(false);
    FindAWord();
    EXPECT_TRUE(recorder_.Shakes().empty());

    manager_->SetEnabled(true);
    FindAWord();
    EXPECT_EQ(recorder_.Shakes().size(), 1u);

    // The last use of manager_. The recorder belongs to the fixture and keeps listening, so a
    // shake from the next word would still be counted.
    engine::DestroyImmediate(&manager_->gameObject());
    FindAWord();
    EXPECT_EQ(recorder_.Shakes().size(), 1u) << "a destroyed manager has let go of the event";
}

TEST_F(VibrationTest, DesktopVibrationIgnoresEmptyDurations) {
    DesktopVibration vibration;
    vibration.Vibrate(0);
    vibration.Vibrate(-5);
    EXPECT_TRUE(recorder_.Shakes().empty());
    // Milliseconds go in and seconds come out: 250 / 1000 = 0.25. The shake comes although no
    // switchVibration is stored, so the switch does not hold back a direct call.
    vibration.Vibrate(250);
    ASSERT_EQ(recorder_.Shakes().size(), 1u);
    EXPECT_FLOAT_EQ(recorder_.Shakes()[0].seconds, 0.25f);
}

struct ShakeRequest {
    const char* what;
    float seconds;
    float strength;
    std::optional<float> heardStrength;  // nullopt: dropped
};

void PrintTo(const ShakeRequest& request, std::ostream* out) { *out << request.what; }

class HapticsTest : public ::testing::TestWithParam<ShakeRequest> {};

TEST_P(HapticsTest, ShakeRequestsAreCheckedBeforeTheyReachTheBackend) {
    const ShakeRequest& request = GetParam();
    ShakeRecorder recorder;
    testsupport::LogCapture log;
    engine::Haptics::RequestShake(request.seconds, request.strength);
    // A strength of 3.0 is heard as 1.0 and -1.0 as 0.0, both without a log line, while a request
    // that is dropped leaves one behind.
    if (request.heardStrength) {
        ASSERT_EQ(recorder.Shakes().size(), 1u);
        EXPECT_FLOAT_EQ(recorder.Shakes()[0].strength, *request.heardStrength);
        EXPECT_TRUE(log.Empty());
    } else {
        EXPECT_TRUE(recorder.Shakes().empty());
        EXPECT_TRUE(log.Contains("haptics: shake"));
    }
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
INSTANTIATE_TEST_SUITE_P(Requests, HapticsTest,
                         ::testing::Values(ShakeRequest{"Plain", 0.1f, 0.2f, 0.2f},
                                           ShakeRequest{"TooStrong", 0.1f, 3.0f, 1.0f},
                                           ShakeRequest{"Negative", 0.1f, -1.0f, 0.0f},
                                           ShakeRequest{"ZeroLong", 0.0f, 0.2f, std::nullopt},
                                           ShakeRequest{"NegativeLong", -1.0f, 0.2f, std::nullopt},
                                           ShakeRequest{"EndlessLong", kInfinity, 0.2f, std::nullopt},
                                           ShakeRequest{"NaNLong", kNaN, 0.2f, std::nullopt},
                                           ShakeRequest{"NaNStrength", 0.1f, kNaN, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
