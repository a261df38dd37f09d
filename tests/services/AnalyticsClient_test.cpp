// The desktop client on its own: when it records, what it stores, which
// settings it accepts.
#include "services/AnalyticsClient.h"

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace analytics_test {
namespace {

AnalyticsResult Initialise(AnalyticsClient& client, AnalyticsOptions options = {}) {
    // Starts out as a failure, so a client that never calls back is reported as not ok. The
    // callback holds a reference to this local, so the answer has to arrive before Initialise
    // returns.
    AnalyticsResult out{false, "no answer"};
    client.Initialise(options, [&out](AnalyticsResult r) { out = std::move(r); });
    return out;
}

AnalyticsResult CheckConsent(AnalyticsClient& client) {
    // Same pattern as in Initialise above: the answer must come during the call, and silence
    // counts as a failure.
    AnalyticsResult out{false, "no answer"};
    client.CheckConsent([&out](AnalyticsResult r) { out = std::move(r); });
    return out;
}

using AnalyticsClientTest = AnalyticsTest;

// Walks through the two gates in order, start-up and then consent, with one event tried before
// each and one after both.
TEST_F(AnalyticsClientTest, RecordsOnlyAfterStartUpAndGrantedConsent) {
    Client().RecordEvent("before_start", {});
    ASSERT_TRUE(Initialise(Client()).ok);
    Client().RecordEvent("before_consent", {});
    EXPECT_TRUE(StoredEvents().empty());

    ASSERT_TRUE(CheckConsent(Client()).ok);
    Client().RecordEvent("after_consent", {{"level_num", std::int64_t{3}}});
    const auto events = StoredEvents();
    // One event, not three: those recorded too early are dropped, not queued until consent comes.
    ASSERT_EQ(events.size(), 1u);
    // Compares the whole object, so an extra or renamed field fails as well. The level number has
    // to be stored as a JSON number, not as text.
    EXPECT_EQ(events[0], nlohmann::json::parse(
                             R"({"event":"after_consent","params":{"level_num":3},"time":1718000000})"));
}

TEST_F(AnalyticsClientTest, AppendsOneLinePerEventKeepingEarlierLines) {
    // The earlier line ends in a newline, so the next event starts on a line of its own and the
    // file stays one object per line.
    testsupport::WriteFile(EventFile(), "{\"event\":\"from_last_week\",\"params\":{},\"time\":1}\n");
    Initialise(Client());
    CheckConsent(Client());
    Client().RecordEvent("first", {});
    // The test moves the clock by hand instead of waiting, which makes the second event's time
    // exactly kPinnedTime + 60.
    engine::Clock::Advance(60);
    Client().RecordEvent("second", {{"cat_name", std::string("Animali")}});

    const auto events = StoredEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "from_last_week");
    EXPECT_EQ(events[1]["event"], "first");
    EXPECT_EQ(events[2]["params"]["cat_name"], "Animali");
    EXPECT_EQ(events[2]["time"], kPinnedTime + 60);
}

TEST_F(AnalyticsClientTest, RefusedConsentHoldsForTheRestOfTheProcess) {
    // Consent is withdrawn before the check, because CheckConsent is the call that turns the
    // setting into a lasting refusal.
    Client().SetConsentGranted(false);
    Initialise(Client());
    const AnalyticsResult refused = CheckConsent(Client());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.reason, AnalyticsClient::kConsentRefused);

    // Switching the setting back later does not revive a refusal.
    Client().SetConsentGranted(true);
    EXPECT_FALSE(CheckConsent(Client()).ok);
    Client().RecordEvent("player_complete_level", {});
    Client().Flush();
    // Not even an empty file may appear, so the check is on the file's existence and comes after
    // Flush, when anything held back would have been written.
    EXPECT_FALSE(std::filesystem::exists(EventFile()));
}

TEST_F(AnalyticsClientTest, EventWithoutANameIsDroppedAndLogged) {
    Initialise(Client());
    CheckConsent(Client());
    // Capturing starts after start-up and consent, so the message has to come from RecordEvent
    // itself.
    testsupport::LogCapture log;
    Client().RecordEvent("", {{"level_num", std::int64_t{1}}});
    EXPECT_TRUE(log.Contains("without a name"));
    EXPECT_TRUE(StoredEvents().empty());
}

TEST_F(AnalyticsClientTest, MalformedCollectorAddressIsRefusedAndTheOldOneKept) {
    // A well-formed address goes in first, so that the refused one has something to replace if the
    // refusal did not hold.
    ASSERT_TRUE(Client().SetCollectorUrl("http://127.0.0.1:9/collect"));
    testsupport::LogCapture log;
    EXPECT_FALSE(Client().SetCollectorUrl("ftp://127.0.0.1/collect"));
    EXPECT_TRUE(log.Contains("refusing collector address"));
    Initialise(Client());
    EXPECT_EQ(Client().ActiveCollectorUrl(), "http://127.0.0.1:9/collect");
}

TEST_F(AnalyticsClientTest, CollectorAddressFromThePreferencesWhenNoneWasSet) {
    // Stored before Initialise, since the address in use is settled at start-up.
    engine::Preferences::Shared().SetString(AnalyticsClient::kUrlPreference, "http://127.0.0.1:9/from-prefs");
    Initialise(Client());
    EXPECT_EQ(Client().ActiveCollectorUrl(), "http://127.0.0.1:9/from-prefs");

    // An explicit setting wins, even an empty one (store only).
    AnalyticsClient& second = UseClient();
    second.SetCollectorUrl("");
    Initialise(second);
    EXPECT_EQ(second.ActiveCollectorUrl(), "");
}

TEST_F(AnalyticsClientTest, MalformedPreferenceAddressIsIgnoredAndLogged) {
    engine::Preferences::Shared().SetString(AnalyticsClient::kUrlPreference, "collector without scheme");
    testsupport::LogCapture log;
    // A bad stored address does not stop start-up. The client runs on with no collector, whereas a
    // bad environment name makes Initialise fail.
    EXPECT_TRUE(Initialise(Client()).ok);
    EXPECT_TRUE(log.Contains("ignoring the collector address"));
    EXPECT_EQ(Client().ActiveCollectorUrl(), "");
}

TEST_F(AnalyticsClientTest, EnvironmentNameThatCouldNotBeAHeaderFailsStartUp) {
    AnalyticsOptions options;
    // The carriage return and line feed would end an HTTP header line and begin another, so the
    // name cannot be sent as one header value.
    options.environmentName = "production\r\nX-Evil: 1";
    testsupport::LogCapture log(engine::LogLevel::Error);
    const AnalyticsResult result = Initialise(Client(), options);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_FALSE(Client().IsInitialised());

    // A failed start-up is not final: the same client starts once the name is valid, unlike a
    // refused consent, which stays refused.
    options.environmentName = "staging-2";
    EXPECT_TRUE(Initialise(Client(), options).ok);
}

TEST_F(AnalyticsClientTest, UnwritableEventFileIsLoggedNotFatal) {
    // A folder in the file's place makes opening it for writing fail without relying on file
    // permissions, which a privileged account would bypass.
    std::filesystem::create_directory(EventFile());  // a folder where the file should be
    Initialise(Client());
    CheckConsent(Client());
    testsupport::LogCapture log(engine::LogLevel::Error);
    Client().RecordEvent("player_complete_level", {});
    EXPECT_TRUE(log.Contains("cannot open"));
    // remove() also deletes an empty folder, so this clears the obstacle before the fixture is
    // torn down.
    std::filesystem::remove(EventFile());
}

}  // namespace
}  // namespace analytics_test
