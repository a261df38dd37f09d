// What the win popup tells analytics: a doubling by ad is reported when it
// pays out, once, and not when the popup can no longer take it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/platform/Network.h"
#include "rewards/WinPopupManager.h"
#include "services/AnalyticsClient.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsSupport.h"

namespace scenesplay {
namespace {

// The desktop analytics client, online, started before the scene.
class StartedAnalytics {
public:
    StartedAnalytics() {
        // Order matters: the client is put in place and the network forced on before the manager
        // is started.
        AnalyticsSupport::UseService(std::make_unique<AnalyticsClient>());
        engine::Network::SetOverride(true);
        AnalyticsManager::Instance().Initilise(std::nullopt, {}, {});
    }
    ~StartedAnalytics() {
        // Undoes the service and network overrides, which are global and would outlast the test.
        AnalyticsSupport::UseService(nullptr);
        engine::Network::SetOverride(std::nullopt);
    }
};

std::vector<std::string> EventNames(const GameSceneFixture& game) {
    std::vector<std::string> names;
    const std::string text = engine::ReadTextFile(game.DataFolder() / AnalyticsClient::kFileName).value_or("");
    // Reads only lines closed by a newline: from two full lines and a cut-off third it returns two
    // names. An event without the field gives an empty name.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        names.push_back(nlohmann::json::parse(text.substr(start, end - start)).value("event", ""));
    return names;
}

WinPopupManager* OpenWinPopup() {
    Popup* popup = GameSceneFixture::TopPopup();
    return popup ? popup->gameObject().GetComponent<WinPopupManager>() : nullptr;
}

TEST(WinPopupAnalytics, ADoubledGiftIsReportedOnceWhenPaid) {
    // Held outside the fixture but filled in its setup step, so analytics starts before the scene
    // does; being declared first, it is also destroyed after the game.
    std::optional<StartedAnalytics> analytics;
    std::shared_ptr<TestAdNetwork> network;
    GameSceneFixture game([&] {
        analytics.emplace();
        // Close to the first gift target of 100, so the level's stars fill the bar and the box
        // with the coins opens.
        GameData::Shared().Rewards().SetStarsOwned(98);
        GameData::Shared().Wallet().SetCoins(0);
        network = NetworkWithARewardedAd(2);
    });
    for (const LevelWord& word : game.ListedWords()) {
        game.Drag(word);
        game.Advance(0.5);
    }
    game.Advance(5.0);
    // Polls in steps of a tenth of a second for at most 20 seconds of game time, and stops early
    // if the popup goes away.
    for (double t = 0; t < 20 && OpenWinPopup() && OpenWinPopup()->state() != WinPopupManager::State::BoxOpen; t += 0.1)
        game.Advance(0.1);
    ASSERT_NE(OpenWinPopup(), nullptr);
    ASSERT_EQ(OpenWinPopup()->state(), WinPopupManager::State::BoxOpen);

    engine::GameObject* doubleCoins = InTopPopup("ButtonDoubleCoins");
    ASSERT_NE(doubleCoins, nullptr);
    WatchAdFrom(game, *network, *doubleCoins);
    ASSERT_TRUE(OpenWinPopup()->userDoubledTheReward());
    // A second reward report (a late ad) pays nothing and is not reported.
    EXPECT_FALSE(OpenWinPopup()->DoubleCoinsEarned());

    const std::vector<std::string> names = EventNames(game);
    // Counts by name because the file may also hold other events.
    EXPECT_EQ(std::count(names.begin(), names.end(), "player_did_click_double_coin_btn"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "player_complete_level"), 1);
}

}  // namespace
}  // namespace scenesplay
