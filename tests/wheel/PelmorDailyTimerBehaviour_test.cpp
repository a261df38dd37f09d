/*
 * Tests the countdown to the next UTC midnight. A pinned clock puts the start a chosen number of
 * seconds before midnight, and the callbacks write the tick texts and the expiry into one list, so
 * their order can be compared too. StepSeconds then moves the app on, and the clock is unpinned
 * after each test.
 */
#include "wheel/PelmorDailyTimerBehaviour.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "support/EngineFixture.h"

using PelmorGames::PelmorDailyTimerBehaviour;

namespace {

class DailyTimer : public testsupport::EngineTest {
protected:
    void TearDown() override {
        engine::Clock::Unpin();
        EngineTest::TearDown();
    }

    PelmorDailyTimerBehaviour& StartWithSecondsLeft(int seconds) {
        engine::DateTime midnight{2025, 2, 11, 0, 0, 0};
        // With 2 seconds left the clock stands at 23:59:58 on 10 February.
        engine::Clock::Pin(engine::Clock::FromUtc(midnight) - seconds);
        auto& timer = EmptyScene().CreateObject("Timer").AddComponent<PelmorDailyTimerBehaviour>();
        // The callbacks are attached before the start because the first tick comes inside
        // StartDailyTimer().
        timer.OnTick([this](const std::string& text) { ticks.push_back(text); })
            .OnTimerExpiredAndNewDayAhead([this] { ticks.push_back("expired"); });
        timer.StartDailyTimer();
        return timer;
    }

    std::vector<std::string> ticks;
};

TEST_F(DailyTimer, CountsDownOncePerSecondAndReportsTheNewDayOnce) {
    StartWithSecondsLeft(2);
    EXPECT_EQ(ticks, (std::vector<std::string>{"00:00:01"})) << "the first tick comes at once";
    App().StepSeconds(3.0);
    EXPECT_EQ(ticks, (std::vector<std::string>{"00:00:01", "00:00:00", "00:59:59", "expired", "00:59:58"}));
}

TEST_F(DailyTimer, StopsWhenStoppedOrDestroyed) {
    PelmorDailyTimerBehaviour& timer = StartWithSecondsLeft(3600);
    App().StepSeconds(1.0);
    timer.StopTimer();
    App().StepSeconds(2.0);
    EXPECT_EQ(ticks, (std::vector<std::string>{"00:59:59", "00:59:58"}));
    EXPECT_FALSE(timer.IsRunning());

    timer.StartDailyTimer();
    // The restart has already ticked once, so the list is emptied before the destruction is
    // tested.
    ticks.clear();
    engine::DestroyImmediate(&timer.gameObject());
    App().StepSeconds(2.0);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(DailyTimer, ShowsTwoDigitsPerPartAndAFullDayAtMidnight) {
    PelmorDailyTimerBehaviour& timer = StartWithSecondsLeft(7 * 3600 + 5 * 60 + 10);
    // The text shows one second less than the time left: 10 seconds become 09.
    EXPECT_EQ(timer.GetTimerText(), "07:05:09");
    EXPECT_EQ(timer.Hours(), 7);
    timer.StopTimer();

    PelmorDailyTimerBehaviour& atMidnight = StartWithSecondsLeft(86400);
    EXPECT_EQ(atMidnight.GetTimerText(), "23:59:59");
}

}  // namespace
