#pragma once
// A clean analytics setup per test: a fresh desktop client, an empty event
// file in the throwaway data folder, the clock pinned and the network "up".
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/platform/Network.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/Preferences.h"
#include "services/AnalyticsClient.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsSupport.h"
#include "support/EngineFixture.h"

namespace analytics_test {

inline constexpr std::int64_t kPinnedTime = 1718000000;

class AnalyticsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::remove(EventFile());
        engine::Preferences::Shared().DeleteKey(AnalyticsClient::kUrlPreference);
        engine::Network::SetOverride(true);
        engine::Clock::Pin(kPinnedTime);
        UseClient();
    }
    void TearDown() override {
        EngineTest::TearDown();
        AnalyticsSupport::UseService(nullptr);
        engine::Network::SetOverride(std::nullopt);
        engine::Network::SetProbeUrl({});
        engine::Clock::Unpin();
    }

    // Puts a fresh client in place; settings changes go through the returned reference.
    AnalyticsClient& UseClient() {
        auto fresh = std::make_unique<AnalyticsClient>();
        client_ = fresh.get();
        AnalyticsSupport::UseService(std::move(fresh));
        return *client_;
    }
    AnalyticsClient& Client() { return *client_; }

    // The manager after its start-up has run (or failed) over a few frames.
    AnalyticsManager& StartedManager(AnalyticsManager::FinishCallback onFinish = {},
                                     AnalyticsManager::ErrorCallback onError = {}) {
        AnalyticsManager& manager = AnalyticsManager::Instance();
        manager.Initilise(std::nullopt, std::move(onFinish), std::move(onError));
        Frames(4);
        return manager;
    }

    static std::filesystem::path EventFile() { return engine::DataFolder::Path(AnalyticsClient::kFileName); }

    // Every stored event line, parsed; a line that is not JSON fails the test.
    static std::vector<nlohmann::json> StoredEvents() {
        std::vector<nlohmann::json> events;
        const auto text = engine::ReadTextFile(EventFile());
        if (!text) return events;
        std::size_t start = 0;
        while (start < text->size()) {
            const auto end = text->find('\n', start);
            EXPECT_NE(end, std::string::npos) << "the last line is not complete";
            if (end == std::string::npos) break;
            events.push_back(nlohmann::json::parse(text->substr(start, end - start)));
            start = end + 1;
        }
        return events;
    }

private:
    AnalyticsClient* client_ = nullptr;
};

}  // namespace analytics_test
