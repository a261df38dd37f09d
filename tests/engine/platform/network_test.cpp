/*
 * Checks how the reachability answer is chosen: an override comes first, then an answering probe
 * endpoint, then the network interfaces. A collector on the local machine plays the endpoint, so
 * no outside connection is needed.
 */
#include "engine/platform/Network.h"

#include <gtest/gtest.h>

#include "support/LocalCollector.h"

namespace {

class NetworkTest : public ::testing::Test {
protected:
    // Override and probe address are static state shared by the whole process; left in place, they
    // would decide the result of later tests.
    void TearDown() override {
        engine::Network::SetOverride(std::nullopt);
        engine::Network::SetProbeUrl({});
    }
};

TEST_F(NetworkTest, OverrideDecidesBothWays) {
    testsupport::LocalCollector collector;
    engine::Network::SetProbeUrl(collector.Url());
    // The collector is listening, so a false answer can only come from the override.
    engine::Network::SetOverride(false);
    EXPECT_FALSE(engine::Network::IsReachable());
    engine::Network::SetOverride(true);
    EXPECT_TRUE(engine::Network::IsReachable());
}

TEST_F(NetworkTest, EndpointAnswersWhenSomethingListens) {
    testsupport::LocalCollector collector;
    EXPECT_TRUE(engine::Network::EndpointAnswers(collector.Url()));
    EXPECT_FALSE(engine::Network::EndpointAnswers(
        "http://127.0.0.1:" + std::to_string(testsupport::UnusedLocalPort()) + "/collect"));
    EXPECT_FALSE(engine::Network::EndpointAnswers(""));
}

TEST_F(NetworkTest, AnsweringProbeEndpointCountsAsReachable) {
    // Whatever the interfaces say, a collector that answers means online.
    testsupport::LocalCollector collector;
    engine::Network::SetProbeUrl(collector.Url());
    EXPECT_EQ(engine::Network::ProbeUrl(), collector.Url());
    EXPECT_TRUE(engine::Network::IsReachable());
}

TEST_F(NetworkTest, WithoutAProbeReachabilityIsTheInterfaces) {
    EXPECT_EQ(engine::Network::IsReachable(), engine::Network::HasActiveInterface());
}

}  // namespace
