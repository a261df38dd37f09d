#pragma once
// Gives a short buzz when the player finds a listed word, if vibration is
// switched on (the preference flag "switchVibration"). Lives in the game
// scenes and listens only while enabled.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

class LevelWord;

class VibrationManager final : public engine::Component {
public:
    static constexpr int kFoundWordVibrationMilliseconds = 100;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUserDidFoundAWord(const LevelWord& word);

    engine::Subscription foundWord_;
};
