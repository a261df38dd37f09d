// The day saver: the reference day of the day clock follows the day the game
// was last left, whichever way it was left.
#include "calendar/CurrentDaySaver.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "support/EngineFixture.h"
#include "wheel/TimeManagement.h"

namespace {

using PelmorGames::TimeManagement;

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kInstalled = 1718000000;  // 2024-06-10, day 162

class CurrentDaySaverTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Forget();
        EmptyScene();
        engine::Clock::Pin(kInstalled);
        // The baseline that DayPassed() counts from. It needs the pinned clock, which makes the
        // saved day 162.
        TimeManagement::SaveCurrentDay(false);  // the day of installation
    }
    void TearDown() override {
        EngineTest::TearDown();
        Forget();
        engine::Clock::Unpin();
    }
    // Two stores have to go together, the keys in the preferences and the cache in TimeManagement;
    // with one left, a day of another test could show up here.
    static void Forget() {
        engine::Preferences::Shared().DeleteKey(TimeManagement::K_DAY);
        engine::Preferences::Shared().DeleteKey(TimeManagement::K_DAY_YEAR);
        TimeManagement::ResetCacheForTests();
    }
    static int SavedDay() { return engine::Preferences::Shared().GetInt(TimeManagement::K_DAY); }
};

TEST_F(CurrentDaySaverTest, SavesTheDayWhenTheGameIsLeftOnly) {
    // Instance() comes before the cases because the saver has to be there and listening when the
    // application signals.
    CurrentDaySaver* saver = &CurrentDaySaver::Instance();
    ASSERT_NE(saver, nullptr);
    engine::Application& app = App();
    const struct {
        const char* what;
        std::function<void()> act;
        bool saves;
    } cases[] = {
        {"sent to the background", [&] { app.SetPaused(true); }, true},
        {"back from the background", [&] { app.SetPaused(false); }, false},
        {"focus lost", [&] { app.SetFocused(false); }, true},
        {"focus gained", [&] { app.SetFocused(true); }, false},
        {"quitting", [&] { app.quitting.Raise(); }, true},
        {"asked to", [&] { saver->UpdateTime(); }, true},
        {"frames running", [&] { Frames(3); }, false},
    };
    std::int64_t now = kInstalled;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a day saved three days earlier, so DayPassed() gives 0 if the act
        // saved and 3 if not. Case one saves day 165; case two, on 168, leaves 165 in place, and
        // the save at the end of the round makes 168 the start for the third. The cases share one
        // application, so their order matters: coming back needs the pause before it.
        now += 3 * kDay;  // three days later each time
        engine::Clock::Pin(now);
        const int before = SavedDay();
        c.act();
        EXPECT_EQ(SavedDay(), c.saves ? engine::Clock::UtcNow().dayOfYear : before);
        EXPECT_EQ(TimeManagement::DayPassed(false), c.saves ? 0 : 3);
        if (!c.saves) TimeManagement::SaveCurrentDay(false);  // the next case starts from a saved day
    }
}

TEST_F(CurrentDaySaverTest, OneInstanceThatOutlivesSceneLoads) {
    CurrentDaySaver* saver = &CurrentDaySaver::Instance();
    EXPECT_EQ(&CurrentDaySaver::Instance(), saver);
    EXPECT_EQ(saver->gameObject().Name(), "CurrentDaySaver");
    LoadScene("Next", [](engine::Scene&) {});
    EXPECT_EQ(&CurrentDaySaver::Instance(), saver);

    // One day after installation, so a missed signal would leave 162 in the preferences.
    engine::Clock::Pin(kInstalled + kDay);
    App().SetPaused(true);
    EXPECT_EQ(SavedDay(), 163) << "still listening after the load";
}

}  // namespace
