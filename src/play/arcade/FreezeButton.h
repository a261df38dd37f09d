#pragma once
// The freeze button: stops the countdown until the next word is found (or a
// popup or an interstitial closes), paid with a free freeze or its price.
// Without either it opens "PopupNoMoney". A freeze is taken only while the
// countdown is counting down: not before it starts, not while frozen already
// or paused, not after the time is up or the level is complete, so the player
// never pays for a freeze that stops nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Button;
}
class ButtonTimerBehaviour;
class GameData;

class FreezeButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<ButtonTimerBehaviour> timer;

    // Bound to the button's tap. True when a freeze was taken.
    bool HelpButtonPressed();

protected:
    void Awake() override;
    void Start() override;

private:
    GameData* _gameData = nullptr;
};
