// Posting to a collector, end to end, against a local test collector on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>

#include "AnalyticsFixture.h"
#include "support/LocalCollector.h"
#include "support/LogCapture.h"

namespace analytics_test {
namespace {

using namespace std::chrono_literals;

// Each test here posts for a known reason, a flush, a full batch or an immediate send, because the
// timer is set too long to play a part.
class AnalyticsUploadTest : public AnalyticsTest {
protected:
    // A client posting to `url` that would otherwise wait a long time before sending.
    void UseCollector(const std::string& url) {
        // Replaces the client made in SetUp, so this helper belongs before StartedManager, which
        // starts whatever service is in place.
        AnalyticsClient& client = UseClient();
        // A fatal assertion returns from the function it stands in, which is why the helpers that
        // use one return void.
        ASSERT_TRUE(client.SetCollectorUrl(url));
        UploaderSettings settings;
        settings.sendAfter = 10min;
        // Shorter than the 5 s waits of the tests, so a request that hangs gives up before the
        // wait does.
        settings.timeout = 2s;
        client.SetUploaderSettings(settings);
    }
    void FlushAndWait() {
        AnalyticsSupport::Service().Flush();
        // Lets the posts finish first, so that checks on the log do not race with the upload.
        ASSERT_TRUE(Client().WaitForUploads(5s));
    }
    static nlohmann::json Body(const testsupport::ReceivedRequest& request) {
        return nlohmann::json::parse(request.body);
    }
};

TEST_F(AnalyticsUploadTest, CollectorReceivesTheBatchWithExactNamesAndParameters) {
    testsupport::LocalCollector collector;
    UseCollector(collector.Url());
    AnalyticsManager& manager = StartedManager();
    ASSERT_TRUE(manager.IsInitialised());
    manager.LevelCompletedEvent(12, "Normal");
    manager.CategoryUnlocked("Animali");
    FlushAndWait();

    const auto requests = collector.WaitForRequests(1, 5s);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/collect");
    EXPECT_NE(requests[0].headers.find("Content-Type: application/json"), std::string::npos);
    // Both events travel in one body, as an array in the order they were fired.
    EXPECT_EQ(Body(requests[0]), nlohmann::json::parse(R"([
        {"event":"player_complete_level","params":{"game_mode":"Normal","level_num":12},"time":1718000000},
        {"event":"category_unlocked","params":{"cat_name":"Animali"},"time":1718000000}])"));
}

TEST_F(AnalyticsUploadTest, SendImmediatelyPostsWithoutWaitingForABatch) {
    testsupport::LocalCollector collector;
    UseCollector(collector.Url());
    StartedManager();
    // The last argument asks for sending at once. Nothing is flushed here, and the ten-minute
    // timer cannot fire within the 5 s wait.
    AnalyticsSupport::FireEvent("player_did_watch_ad_on_wheel", {}, true);
    const auto requests = collector.WaitForRequests(1, 5s);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Body(requests[0])[0]["event"], "player_did_watch_ad_on_wheel");
}

TEST_F(AnalyticsUploadTest, FullBatchGoesOutByItself) {
    testsupport::LocalCollector collector;
    UseCollector(collector.Url());
    UploaderSettings settings;
    settings.batchSize = 3;
    settings.sendAfter = 10min;
    // Replaces the settings from UseCollector as a whole, so it must follow that call and
    // sendAfter has to be given again; timeout keeps the default of the struct.
    Client().SetUploaderSettings(settings);
    AnalyticsManager& manager = StartedManager();
    // Four events against a batch size of three: levels 1 to 3 leave by themselves, level 4 stays
    // behind until the flush.
    for (int level = 1; level <= 4; ++level) manager.LevelCompletedEvent(level, "Arcade");

    const auto requests = collector.WaitForRequests(1, 5s);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Body(requests[0]).size(), 3u);
    FlushAndWait();
    // The list starts from the first request of the test, so the flushed batch is the second
    // entry.
    const auto all = collector.WaitForRequests(2, 5s);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(Body(all[1]), nlohmann::json::parse(
                                R"([{"event":"player_complete_level","params":{"game_mode":"Arcade","level_num":4},"time":1718000000}])"));
}

TEST_F(AnalyticsUploadTest, OfflineEventsAreNeverPostedEvenAfterComingBackOnline) {
    testsupport::LocalCollector collector;
    UseCollector(collector.Url());
    AnalyticsManager& manager = StartedManager();
    engine::Network::SetOverride(false);
    manager.LevelCompletedEvent(1, "Normal");
    manager.PlayerDidClickDoublCoinsButton();
    // Flushing while offline would post anything that had been queued. The one request with one
    // event at the end shows that there was nothing to send.
    FlushAndWait();

    engine::Network::SetOverride(true);
    Frames(3);
    manager.LevelCompletedEvent(2, "Normal");
    FlushAndWait();
    const auto requests = collector.WaitForRequests(1, 5s);
    ASSERT_EQ(requests.size(), 1u);
    const auto body = Body(requests[0]);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0]["params"]["level_num"], 2);
}

TEST_F(AnalyticsUploadTest, RefusedBatchIsLoggedAndDroppedNotSentAgain) {
    // The argument is the HTTP status that the collector answers with.
    testsupport::LocalCollector collector(500);
    UseCollector(collector.Url());
    AnalyticsManager& manager = StartedManager();
    {
        // Lives in its own block, so it covers the refused batch and ends before the second event.
        testsupport::LogCapture log;
        manager.LevelCompletedEvent(1, "Normal");
        FlushAndWait();
        EXPECT_TRUE(log.Contains("collector answered HTTP 500"));
        EXPECT_TRUE(log.Contains("dropped a batch of 1 events"));
    }
    manager.LevelCompletedEvent(2, "Normal");
    FlushAndWait();
    const auto requests = collector.WaitForRequests(2, 5s);
    ASSERT_EQ(requests.size(), 2u);
    const auto second = Body(requests[1]);
    // Had the refused event been put back in the queue, this body would hold levels 1 and 2.
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["params"]["level_num"], 2);
    // The file keeps both: it is the local record, not a retry queue.
    EXPECT_EQ(StoredEvents().size(), 2u);
}

TEST_F(AnalyticsUploadTest, CollectorThatIsNotThereCostsALogLineNothingMore) {
    // With no listener on the port the connection itself fails, so the log speaks of a failed post
    // and not of an HTTP status as in the test above.
    UseCollector("http://127.0.0.1:" + std::to_string(testsupport::UnusedLocalPort()) + "/collect");
    AnalyticsManager& manager = StartedManager();
    testsupport::LogCapture log;
    manager.PlayerDidWatchAdOnWheel();
    FlushAndWait();
    EXPECT_TRUE(log.Contains("post failed"));
    // The event is in the file although the post failed, so storing does not depend on the
    // collector.
    EXPECT_EQ(StoredEvents().size(), 1u);
}

TEST_F(AnalyticsUploadTest, EnvironmentNameTravelsAsAHeader) {
    testsupport::LocalCollector collector;
    UseCollector(collector.Url());
    // Start-up is done by hand to pass a name, which must then appear in the request headers.
    AnalyticsManager::Instance().Initilise("staging", {}, {});
    Frames(4);
    AnalyticsSupport::FireEvent("player_did_watch_ad_on_wheel", {}, true);
    const auto requests = collector.WaitForRequests(1, 5s);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].headers.find("X-Analytics-Environment: staging"), std::string::npos);
}

}  // namespace
}  // namespace analytics_test
