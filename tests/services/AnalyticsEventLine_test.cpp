/*
 * Pins down the text that AnalyticsEventLine builds from an event name, its parameters and a time:
 * first as exact strings, then by parsing the line back to see that awkward text and large
 * integers survive.
 */
#include "services/AnalyticsEventLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(AnalyticsEventLine, NameParamsInKeyOrderAndTimeOnOneLine) {
    // The parameters go in with level_num first and come out with game_mode first.
    const std::string line = AnalyticsEventLine(
        "player_complete_level", {{"level_num", std::int64_t{12}}, {"game_mode", std::string("Normal")}}, 1718000000);
    EXPECT_EQ(line,
              R"({"event":"player_complete_level","params":{"game_mode":"Normal","level_num":12},"time":1718000000})");
}

TEST(AnalyticsEventLine, NoParamsIsAnEmptyObject) {
    EXPECT_EQ(AnalyticsEventLine("player_did_watch_ad_on_wheel", {}, 5),
              R"({"event":"player_did_watch_ad_on_wheel","params":{},"time":5})");
}

TEST(AnalyticsEventLine, AwkwardTextStaysOneValidLine) {
    // Category names come from data: quotes, new lines and broken UTF-8 must not break the line.
    const std::string broken = "Caf\xC3";
    const std::string line =
        AnalyticsEventLine("category_unlocked", {{"cat_name", std::string("a\"b\nc")}, {"raw", broken}}, 1);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto parsed = nlohmann::json::parse(line);
    EXPECT_EQ(parsed["params"]["cat_name"], "a\"b\nc");
    // The lone byte C3 opens a two-byte sequence that never ends, so it comes back as EF BF BD,
    // which is U+FFFD.
    EXPECT_EQ(parsed["params"]["raw"], "Caf\xEF\xBF\xBD");
}

TEST(AnalyticsEventLine, LargeIntegersKeepEveryDigit) {
    // The magnitude is 2^53 + 1, which a double cannot hold: passing through one would give
    // -9007199254740992.
    const auto parsed = nlohmann::json::parse(AnalyticsEventLine("e", {{"n", std::int64_t{-9007199254740993}}}, 0));
    EXPECT_EQ(parsed["params"]["n"].get<std::int64_t>(), -9007199254740993);
}

}  // namespace
