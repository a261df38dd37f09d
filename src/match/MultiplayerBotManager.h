#pragma once
// The simulated opponent. From the scene's start it finds a random word
// still to be found at random intervals, whose range is set by the player's
// loss streak (slower after each further loss), until the level is complete.
// The intervals run on game time and are not paused by popups.
//
// Draws come from the process's one generator (engine::Random::Shared(),
// seeded once per run and by --seed), so a seeded run replays its match.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

class GameplayData;
struct PlayContext;

class MultiplayerBotManager : public engine::Component {
public:
    static constexpr const char* kFindWordCall = "FindWord";

    struct Interval {
        float minTime = 5;
        float maxTime = 15;
        bool operator==(const Interval&) const = default;
    };
    // The range of waits between finds after `lossStreak` lost matches in a
    // row (0: no match finished yet).
    static Interval IntervalForLossStreak(std::int32_t lossStreak);

    // The scene's level, handed by the scene template (the scene's own when none was handed).
    std::shared_ptr<const PlayContext> playContext;

    // Reads the loss streak and sets the interval range.
    void ConfigureMaxTime();
    // One find, then the next one scheduled.
    void FindWord();
    // The level is complete: no more finds.
    void StopBot();

    bool isBotActive() const { return _isBotActive; }
    float minTime() const { return _minTime; }
    float maxTime() const { return _maxTime; }
    // The wait before the next find, as last drawn.
    float nextDelay() const { return _nextDelay; }

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ScheduleNext();

    GameplayData* _level = nullptr;
    bool _isBotActive = true;
    float _minTime = 5;
    float _maxTime = 15;
    float _nextDelay = 0;
    engine::Subscriptions subscriptions_;
};
