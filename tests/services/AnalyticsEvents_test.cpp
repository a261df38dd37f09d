// Each event operation of the manager, as the collector sees it: exact name,
// exact parameters and, for three of them, the diagnostic line.
#include <gtest/gtest.h>

#include <functional>

#include "AnalyticsFixture.h"
#include "support/LogCapture.h"

namespace analytics_test {
namespace {

// One row of the table: a call to make on the manager and what must be stored and logged for it.
struct EventCase {
    const char* operation;
    std::function<void(AnalyticsManager&)> call;
    const char* eventName;
    // Compared after parsing, so key order and spacing do not matter, but an extra or missing
    // parameter fails.
    const char* params;      // JSON
    const char* logLine;     // nullptr: none
};

// GoogleTest finds this through the argument type and prints the operation for a failing row,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.operation; }

// The fixture is already a test class, so WithParamInterface adds just the parameter;
// TestWithParam would bring in a second Test base.
class AnalyticsEventsTest : public AnalyticsTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnalyticsEventsTest, SendsTheNameAndParametersOfTheTable) {
    const EventCase& c = GetParam();
    AnalyticsManager& manager = StartedManager();
    // Stops here if start-up failed, because the manager then drops events and the row would seem
    // to have a wrong name or payload.
    ASSERT_TRUE(manager.IsInitialised());
    testsupport::LogCapture log(engine::LogLevel::Info);
    c.call(manager);

    const auto events = StoredEvents();
    // Fatal on purpose: events[0] is read next, and indexing an empty vector is undefined.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], c.eventName);
    EXPECT_EQ(events[0]["params"], nlohmann::json::parse(c.params));
    EXPECT_EQ(events[0]["time"], kPinnedTime);
    if (c.logLine) {
        EXPECT_TRUE(log.Contains(c.logLine)) << "missing diagnostic line";
    } else {
        // The three diagnostic texts in the table all begin with these words, so their absence
        // stands for no diagnostic line.
        EXPECT_FALSE(log.Contains("Invio evento")) << "unexpected diagnostic line";
    }
}

TEST_P(AnalyticsEventsTest, OfflineSendsNothingAndLogsNothing) {
    AnalyticsManager& manager = StartedManager();
    // The network goes down after the start-up frames, so the silence comes from being offline at
    // the moment of the call.
    engine::Network::SetOverride(false);
    testsupport::LogCapture log(engine::LogLevel::Info);
    GetParam().call(manager);
    // SetUp removed the file, so its absence means that nothing was written. StoredEvents could
    // not show this, as it gives an empty list for a missing and for an empty file.
    EXPECT_FALSE(std::filesystem::exists(EventFile()));
    EXPECT_FALSE(log.Contains("Invio evento"));
}

// Names are compared to the letter, so a row must spell them as the manager sends them.
// PlayerDidFoundHiddenWords is given a category as well, yet its row expects level_num alone. The
// operation also becomes the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Operations, AnalyticsEventsTest,
    ::testing::Values(
        EventCase{"LevelCompletedEvent", [](AnalyticsManager& m) { m.LevelCompletedEvent(12, "Normal"); },
                  "player_complete_level", R"({"level_num":12,"game_mode":"Normal"})", nullptr},
        EventCase{"LevelCompletedInCategory",
                  [](AnalyticsManager& m) { m.LevelCompletedInCategory(4, "Animali"); },
                  "player_complete_level_in_category", R"({"level_num":4,"cat_name":"Animali"})", nullptr},
        EventCase{"CategoryUnlocked", [](AnalyticsManager& m) { m.CategoryUnlocked("Cucina"); }, "category_unlocked",
                  R"({"cat_name":"Cucina"})", "Invio evento di Categoria Sbloccata"},
        EventCase{"HelpTapped", [](AnalyticsManager& m) { m.HelpTapped(7, "Normale Mode"); }, "player_help_tapped",
                  R"({"level_num":7,"cat_name":"Normale Mode"})", "Invio evento di aiuto toccato"},
        EventCase{"PlayerDidFoundHiddenWords",
                  [](AnalyticsManager& m) { m.PlayerDidFoundHiddenWords(9, "Normale Mode"); },
                  "player_did_found_hidden_words", R"({"level_num":9})", nullptr},
        EventCase{"PlayerDiscoveredFirstHiddenWord",
                  [](AnalyticsManager& m) { m.PlayerDiscoveredFirstHiddenWord(2); },
                  "player_did_found_first_hidden_word", R"({"level_num":2})",
                  "Invio evento di prioma paroal segreta trovata"},
        EventCase{"PlayerDidClickDoubleStarReward", [](AnalyticsManager& m) { m.PlayerDidClickDoubleStarReward(); },
                  "player_did_clcik_double_star_btn", "{}", nullptr},
        EventCase{"PlayerDidClickDoublCoinsButton", [](AnalyticsManager& m) { m.PlayerDidClickDoublCoinsButton(); },
                  "player_did_click_double_coin_btn", "{}", nullptr},
        EventCase{"PlayerDidClickOnShareButton", [](AnalyticsManager& m) { m.PlayerDidClickOnShareButton(30); },
                  "player_did_click_on_share", R"({"level_num":30})", nullptr},
        EventCase{"PlayerDidWatchAdOnWheel", [](AnalyticsManager& m) { m.PlayerDidWatchAdOnWheel(); },
                  "player_did_watch_ad_on_wheel", "{}", nullptr}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.operation); });

// Covers values the table lacks: level 0, an empty name and a negative level.
TEST_F(AnalyticsTest, LevelNumbersAreSentAsIntegersAndNamesAsText) {
    AnalyticsManager& manager = StartedManager();
    manager.HelpTapped(0, "");
    manager.LevelCompletedEvent(-1, "Multiplayer");
    const auto events = StoredEvents();
    ASSERT_EQ(events.size(), 2u);
    // The JSON library treats 0 and 0.0 as equal, so the equality check of the table would let a
    // floating-point level through; this one does not.
    EXPECT_TRUE(events[0]["params"]["level_num"].is_number_integer());
    EXPECT_TRUE(events[0]["params"]["cat_name"].is_string());
    EXPECT_EQ(events[1]["params"]["level_num"], -1);
}

}  // namespace
}  // namespace analytics_test
