/*
 * Runs the bot as a chain of one-shot timers: Start sets the range of waits, ScheduleNext draws
 * one, and FindWord announces a word and schedules the next find. The chain ends when the level
 * completes or no word is left. Nothing here sets _isBotActive back to true, so a stopped bot
 * stays stopped.
 */
#include "match/MultiplayerBotManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "events/EventManager.h"
#include "events/MultiplayerEventManager.h"
#include "match/MultiplayerGameData.h"
#include "play/PlayContextBuilder.h"
#include "progress/GameplayData.h"

// A streak of 1 gets the shortest waits. 0 falls under the default together with 5 and above, so a
// first match waits 12 to 21 seconds.
MultiplayerBotManager::Interval MultiplayerBotManager::IntervalForLossStreak(std::int32_t lossStreak) {
    switch (lossStreak) {
        case 1: return {5.0f, 15.0f};
        case 2: return {7.5f, 16.0f};
        case 3: return {9.0f, 18.0f};
        case 4: return {11.0f, 20.0f};
        default: return {12.0f, 21.0f};
    }
}

void MultiplayerBotManager::Awake() { _level = &ContextFor(playContext, gameObject()).level; }

void MultiplayerBotManager::OnEnable() {
    subscriptions_.Add(EventManager::UsedDidCompleteLevel, [this] { StopBot(); });
}

void MultiplayerBotManager::OnDisable() { subscriptions_.Clear(); }

void MultiplayerBotManager::Start() {
    // The range must be set before the first draw, which would otherwise use the initial 5 to 15
    // seconds.
    ConfigureMaxTime();
    ScheduleNext();
}

void MultiplayerBotManager::ConfigureMaxTime() {
    const std::int32_t streak = MultiplayerGameData::LossStreak();
    engine::Log::Info("difficoukty test " + std::to_string(streak));
    const Interval interval = IntervalForLossStreak(streak);
    _minTime = interval.minTime;
    _maxTime = interval.maxTime;
}

void MultiplayerBotManager::ScheduleNext() {
    _nextDelay = engine::Random::Shared().Range(_minTime, _maxTime);
    Invoke(kFindWordCall, _nextDelay, [this] { FindWord(); });
}

void MultiplayerBotManager::FindWord() {
    if (!_isBotActive || !_level) return;
    const std::optional<LevelWord> word = _level->GetFirstAvailableRandomWord();
    if (!word) {
        // Every word is found and the level did not end: nothing left to race for.
        engine::Log::Warning("MultiplayerBotManager: no word left to find; the bot stops");
        _isBotActive = false;
        return;
    }
    MultiplayerEventManager::CallBootDidFoundAWord(*word);
    // That find may have completed the level (StopBot ran inside it).
    if (_isBotActive) ScheduleNext();
}

// Cancelling drops a find that is still waiting. The flag covers a call from inside FindWord,
// where no timer is pending but a new one is about to be scheduled.
void MultiplayerBotManager::StopBot() {
    CancelInvoke(kFindWordCall);
    _isBotActive = false;
}

void MultiplayerBotManager::Describe(nlohmann::json& out) const {
    out["active"] = _isBotActive;
    out["minTime"] = _minTime;
    out["maxTime"] = _maxTime;
    out["nextDelay"] = _nextDelay;
}
