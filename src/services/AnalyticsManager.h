#pragma once
// Starts the analytics service and reports the game's events to it.
//
// One per process, on a persistent object made by the first Instance() call.
// When the component starts, start-up runs as a task: initialise the service,
// then its consent check; only after both succeeded are events sent. Every
// event operation does nothing before that, or while the device is offline:
// such events are dropped, never kept for later.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/time/Task.h"
#include "services/AnalyticsService.h"

class AnalyticsManager : public engine::Singleton<AnalyticsManager> {
public:
    static constexpr const char* kObjectName = "AnalyticsManager";

    using FinishCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& reason)>;

    // Settings for the start-up that runs when the component starts; the
    // launch sequence passes none for all three.
    void Initilise(std::optional<std::string> environmentName, FinishCallback onFinish, ErrorCallback onError);
    bool IsInitialised() const { return _isInitialzied; }

    // --- events: the name sent, then its parameters ---
    // "player_complete_level": "level_num" integer, "game_mode" text
    void LevelCompletedEvent(int level_num, const std::string& gameMode);
    // "player_complete_level_in_category": "level_num" integer, "cat_name" text
    void LevelCompletedInCategory(int level_num, const std::string& categoryName);
    // "category_unlocked": "cat_name" text
    void CategoryUnlocked(const std::string& categoryName);
    // "player_help_tapped": "level_num" integer, "cat_name" text
    void HelpTapped(int level_num, const std::string& category);
    // "player_did_found_hidden_words": "level_num" integer (the category is not sent)
    void PlayerDidFoundHiddenWords(int level_num, const std::string& category);
    // "player_did_found_first_hidden_word": "level_num" integer
    void PlayerDiscoveredFirstHiddenWord(int level_num);
    // "player_did_clcik_double_star_btn": none
    void PlayerDidClickDoubleStarReward();
    // "player_did_click_double_coin_btn": none
    void PlayerDidClickDoublCoinsButton();
    // "player_did_click_on_share": "level_num" integer
    void PlayerDidClickOnShareButton(int level_num);
    // "player_did_watch_ad_on_wheel": none
    void PlayerDidWatchAdOnWheel();

    void Describe(nlohmann::json& out) const override;

protected:
    void Start() override;

private:
    static engine::Task StartUp(engine::Ref<AnalyticsManager> self);
    bool CanSend() const;
    void Send(const char* eventName, AnalyticsParams params) const;

    std::optional<std::string> environmentName;
    FinishCallback onInitialisationFinish;
    ErrorCallback onInitialisationError;
    bool _isInitialzied = false;
    bool startUpRunning_ = false;
};
